#!/usr/bin/env bash
# Builds the Free Pascal run-time units for Windows x64 that a plugin library needs (System,
# SysInit, ObjPas, Windows, SysUtils, Classes and what they use) from the RTL sources of the
# fpc-source package, with the installed compiler, into a directory that later runs reuse.
#
#   fpc-win64-rtl.sh OUTPUT_DIR
#
# The package's make files are incomplete for this target, but the compiler builds the units
# straight from their sources: System first, then a program that uses the others pulls them in.
set -euo pipefail

out="${1:?usage: fpc-win64-rtl.sh OUTPUT_DIR}"
compiler="${VLM_PPCX64:-ppcx64}"
version="$("$compiler" -iV)"
rtl="/usr/share/fpcsrc/$version/rtl"
stamp="$out/.built-with-$version"

[[ -f "$stamp" ]] && exit 0
[[ -f "$rtl/win64/system.pp" ]] ||
  { echo "fpc-win64-rtl: no RTL sources at $rtl: install fpc-source-$version" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
paths=()
for dir in inc x86_64 win win/wininc win64 objpas objpas/sysutils objpas/classes; do
  paths+=(-Fi"$rtl/$dir" -Fu"$rtl/$dir")
done
options=(-Twin64 -Px86_64 -n -Sg -vw0 "${paths[@]}" -Fu"$out" -FU"$out" -FE"$out")

build() {  # build DIRECTORY SOURCE [OPTIONS...]
  local dir="$1" source="$2" output
  shift 2
  if ! output="$(cd "$dir" && "$compiler" "${options[@]}" "$@" "$source" 2>&1)"; then
    echo "fpc-win64-rtl: $source does not compile:" >&2
    grep -E '(Error|Fatal):' <<<"$output" >&2 || echo "$output" >&2
    exit 1
  fi
}

build "$rtl/win64" system.pp -Us
build "$rtl/win64" sysinit.pp
build "$rtl/objpas" objpas.pp
cat >"$out/rtlunits.pp" <<'EOF'
program rtlunits;
uses Windows, SysUtils, Classes;
begin
end.
EOF
build "$out" rtlunits.pp
rm -f "$out/rtlunits.pp" "$out/rtlunits.exe" "$out/rtlunits.o"
touch "$stamp"
