#!/usr/bin/env bash
# Runs PluginFormTest with a plugin and an action script (or with the arguments given after
# --, e.g. its dialog mode) and checks that its output holds the expected lines in their order
# (other lines may come between them).
#
#   formtest-check.sh <PluginFormTest> <plugin library> <action script> <expected lines>
#   formtest-check.sh <PluginFormTest> <expected lines> -- <argument>...
set -uo pipefail
host="$1"
if [[ "${3:-}" == "--" ]]; then
  expected="$2"
  arguments=("${@:4}")
else
  expected="$4"
  arguments=("$2" "$3")
fi
output="$("$host" "${arguments[@]}" 2>&1)"
status=$?
printf '%s\n' "$output"
if ((status != 0)); then
  echo "formtest-check: PluginFormTest ended with status $status" >&2
  exit 1
fi
remaining="$output"$'\n'
while IFS= read -r line; do
  rest="${remaining#*"$line"$'\n'}"
  if [[ "$rest" == "$remaining" ]]; then
    echo "formtest-check: missing (or out of order): $line" >&2
    exit 1
  fi
  remaining="$rest"
done <"$expected"
echo "formtest-check: all $(wc -l <"$expected") expected lines found"
