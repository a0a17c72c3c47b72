#!/usr/bin/env bash
# Builds the Free Pascal cross compiler for i386 (ppcross386, which writes Win32 code among its
# targets) from the compiler sources of the fpc-source package, with the installed x64
# compiler, into a directory that later runs reuse. Debian ships no i386 compiler for x64.
#
#   fpc-i386-compiler.sh OUTPUT_DIR          (writes OUTPUT_DIR/ppcross386)
#
# The package holds the compiler's Makefile.fpc but not the make file made from it, nor the
# message texts (msgtxt.inc) that the make file would write; the compiler builds straight from
# its sources as the make file would build it: the message texts first (msg2inc on the message
# file of the installed compiler), then pp.pas with the defines and source directories of the
# i386 code generator. The installed compiler builds these with its own settings (fpc.cfg),
# which find its Linux units.
set -euo pipefail

out="${1:?usage: fpc-i386-compiler.sh OUTPUT_DIR}"
host_compiler="${VLM_PPCX64:-ppcx64}"
version="$("$host_compiler" -iV)"
sources="/usr/share/fpcsrc/$version/compiler"
# The installed compiler's own message file, beside it: .../fpc/<version>/msg/errore.msg
messages="$(dirname "$(readlink -f "$(command -v "$host_compiler")")")/msg/errore.msg"
stamp="$out/.built-with-$version"

[[ -f "$stamp" && -x "$out/ppcross386" ]] && exit 0
[[ -f "$sources/pp.pas" ]] ||
  { echo "fpc-i386-compiler: no compiler sources at $sources: install fpc-source-$version" >&2; exit 1; }
[[ -f "$messages" ]] || { echo "fpc-i386-compiler: no message file $messages" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/units"

build() {  # build WHAT OPTIONS... SOURCE
  local what="$1" output
  shift
  if ! output="$(cd "$out" && "$host_compiler" "$@" 2>&1)"; then
    echo "fpc-i386-compiler: $what does not compile:" >&2
    grep -E '(Error|Fatal):' <<<"$output" >&2 || echo "$output" >&2
    exit 1
  fi
}

# The message texts (msgtxt.inc, msgidx.inc) into the output directory, which comes first on
# the include path
build msg2inc -FUunits -FE. "$sources/utils/msg2inc.pp"
(cd "$out" && ./msg2inc "$messages" msg msg >/dev/null)

paths=(-Fi.)
for dir in . i386 x86 systems; do
  paths+=(-Fu"$sources/$dir" -Fi"$sources/$dir")
done
build ppcross386 -dI386 -dGDB -dBROWSERLOG -O2 -vw0 "${paths[@]}" -FUunits -FE. -oppcross386 "$sources/pp.pas"
rm -rf "$out/units" "$out/msg2inc" "$out"/msg*.inc
touch "$stamp"
