#!/usr/bin/env bash
# Layout check of the SDK's shared types: the same program in C++ (g++) and in Free Pascal
# (Delphi mode), both written by vlm-sdk-handlers from the interface definition and compiled
# against the committed SDK headers and units, print the sizes of the enumerations and records
# and the offset and size of every field; the outputs must be equal.
#
#   layout-check.sh <vlm-sdk-handlers> <sdk include directory> <work directory>
set -euo pipefail
generator="$1" include="$2" work="$3"
command -v fpc >/dev/null || { echo "layout-check: Free Pascal (fpc) is missing" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"
"$generator" --layout "$work" >/dev/null
g++ -std=c++17 -Wall -Wextra -I "$include" -o "$work/layout-cpp" "$work/LayoutCpp.cpp"
(cd "$work" && fpc -Mdelphi -ve -FU"$work" -FE"$work" -Fu"$include" -Fi"$include" -olayout-pascal LayoutPascal.dpr \
  >"$work/fpc.log" 2>&1) || { cat "$work/fpc.log" >&2; exit 1; }
"$work/layout-cpp" >"$work/cpp.txt"
"$work/layout-pascal" >"$work/pascal.txt"
if ! diff -u "$work/cpp.txt" "$work/pascal.txt"; then
  echo "layout-check: C++ (first) and Free Pascal (second) lay the shared types out differently" >&2
  exit 1
fi
echo "layout-check: $(wc -l <"$work/cpp.txt") sizes and offsets agree"
