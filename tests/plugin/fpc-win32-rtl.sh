#!/usr/bin/env bash
# Builds the Free Pascal run-time units for Win32 that a plugin library needs (System, SysInitPas,
# ObjPas, Windows, SysUtils, Classes and what they use) from the RTL sources of the fpc-source
# package, with the i386 compiler of fpc-i386-compiler.sh, into a directory that later runs reuse.
#
#   fpc-win32-rtl.sh COMPILER OUTPUT_DIR
#
# The package's make files are incomplete for this target, but the compiler builds the units
# straight from their sources: System first, then the start-up unit that the compiler links a
# Win32 library with, then a program that uses the others pulls them in.
set -euo pipefail

compiler="${1:?usage: fpc-win32-rtl.sh COMPILER OUTPUT_DIR}"
out="${2:?usage: fpc-win32-rtl.sh COMPILER OUTPUT_DIR}"
version="$("$compiler" -iV)"
rtl="/usr/share/fpcsrc/$version/rtl"
stamp="$out/.built-with-$version"

[[ -f "$stamp" ]] && exit 0
[[ -f "$rtl/win32/system.pp" ]] ||
  { echo "fpc-win32-rtl: no RTL sources at $rtl: install fpc-source-$version" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
paths=()
for dir in inc i386 win win/wininc win32 objpas objpas/sysutils objpas/classes; do
  paths+=(-Fi"$rtl/$dir" -Fu"$rtl/$dir")
done
options=(-Twin32 -Pi386 -n -Sg -vw0 "${paths[@]}" -Fu"$out" -FU"$out" -FE"$out")

build() {  # build DIRECTORY SOURCE [OPTIONS...]
  local dir="$1" source="$2" output
  shift 2
  if ! output="$(cd "$dir" && "$compiler" "${options[@]}" "$@" "$source" 2>&1)"; then
    echo "fpc-win32-rtl: $source does not compile:" >&2
    grep -E '(Error|Fatal):' <<<"$output" >&2 || echo "$output" >&2
    exit 1
  fi
}

build "$rtl/win32" system.pp -Us
build "$rtl/win32" sysinitpas.pp
build "$rtl/objpas" objpas.pp
cat >"$out/rtlunits.pp" <<'PASCAL'
program rtlunits;
uses Windows, SysUtils, Classes;
begin
end.
PASCAL
build "$out" rtlunits.pp
rm -f "$out/rtlunits.pp" "$out/rtlunits.exe" "$out/rtlunits.o"
touch "$stamp"
