#!/usr/bin/env bash
# PluginFormTest's answers to what it cannot use: a bad command line or action script exits
# with 2, a library that cannot be loaded or has no entry point with 1; each with one line on
# stderr that names what was wrong.
#
#   formtest-errors.sh <PluginFormTest> <plugin library> <work directory>
set -uo pipefail
host="$1" plugin="$2" work="$3"
rm -rf "$work"
mkdir -p "$work"
failures=0

# expect STATUS TEXT COMMAND...: the command exits with STATUS and its stderr is one line holding TEXT
expect() {
  local status="$1" text="$2"
  shift 2
  local error actual
  error="$("$@" 2>&1 >/dev/null)"
  actual=$?
  if [[ "$actual" != "$status" || "$error" != *"$text"* || "$(wc -l <<<"$error")" != 1 ]]; then
    echo "formtest-errors: $* gave status $actual and: $error (expected $status and: $text)" >&2
    failures=$((failures + 1))
  fi
}

printf 'CameraDayNightMode Camera=mediachannel:17\n' >"$work/fields.txt"
printf '# first line\nCameraDayNightMode Mode=enum:two\n' >"$work/number.txt"
printf 'ABCPlayFile FileName=text:"not closed\n' >"$work/quote.txt"
printf 'ABCPlayFile FileName=string:x\n' >"$work/kind.txt"
printf 'hook\n' >"$work/name.txt"
printf 'TransferBinaryBuffer Buffer=binary:00F\n' >"$work/odd.txt"
printf 'TransferBinaryBuffer Buffer=binary:00G1\n' >"$work/digit.txt"
printf 'not a library' >"$work/broken.so"

expect 2 "usage: PluginFormTest <plugin library> [<action script>]" "$host"
expect 2 "cannot read the action script $work/missing.txt" "$host" "$plugin" "$work/missing.txt"
expect 2 "$work/fields.txt:1: mediachannel takes 2 values" "$host" "$plugin" "$work/fields.txt"
expect 2 "$work/number.txt:2: not a whole number: two" "$host" "$plugin" "$work/number.txt"
expect 2 "$work/quote.txt:1: a double quote is not closed" "$host" "$plugin" "$work/quote.txt"
expect 2 "$work/kind.txt:1: unknown kind of value: string" "$host" "$plugin" "$work/kind.txt"
expect 2 "$work/name.txt:1: the action name is missing" "$host" "$plugin" "$work/name.txt"
expect 2 "$work/odd.txt:1: binary data is written as pairs of hexadecimal digits: 00F" "$host" "$plugin" "$work/odd.txt"
expect 2 "$work/digit.txt:1: binary data is written as pairs of hexadecimal digits: 00G1" "$host" "$plugin" \
  "$work/digit.txt"
expect 1 "cannot load $work/broken.so" "$host" "$work/broken.so"
expect 1 "cannot load $work/none.so" "$host" "$work/none.so"
# The dialog mode: a library that is no dialog library (the test plugin)
expect 2 "usage: PluginFormTest" "$host" --dialog
expect 1 "$plugin does not export GetPluginDialogInfo and ShowPluginSettingsDialog" "$host" --dialog "$plugin"
# A shared library of the system, which has no PluginRequest
for library in /lib/x86_64-linux-gnu/libm.so.6 /usr/lib/x86_64-linux-gnu/libm.so.6 /lib64/libm.so.6; do
  if [[ -f "$library" ]]; then
    expect 1 "$library does not export PluginRequest" "$host" "$library"
    break
  fi
done

exit $((failures > 0))
