#!/usr/bin/env bash
# Cross-builds the SDK's test host PluginFormTest.exe for Windows with MinGW-w64, linked
# statically (a MinGW program that needs the compiler's run-time DLLs does not start under Wine):
# 32-bit (i686), as the plugins the projects build.
#
#   build-windows-host.sh HOST_SOURCE_DIR SDK_INCLUDE_DIR OUTPUT
#
# Compiles every .cpp of HOST_SOURCE_DIR; does nothing when OUTPUT is newer than every source
# and header of the host and the SDK.
set -euo pipefail

sources_dir="${1:?usage: build-windows-host.sh HOST_SOURCE_DIR SDK_INCLUDE_DIR OUTPUT}"
include_dir="${2:?usage: build-windows-host.sh HOST_SOURCE_DIR SDK_INCLUDE_DIR OUTPUT}"
output="${3:?usage: build-windows-host.sh HOST_SOURCE_DIR SDK_INCLUDE_DIR OUTPUT}"
compiler=i686-w64-mingw32-g++-posix

sources=("$sources_dir"/*.cpp)
[[ -f "${sources[0]}" ]] || { echo "build-windows-host: no host sources in $sources_dir" >&2; exit 1; }
if [[ -f "$output" ]] &&
   [[ -z "$(find "$sources_dir" "$include_dir" -type f -newer "$output" -print -quit)" ]]; then
  exit 0
fi

mkdir -p "$(dirname "$output")"
echo "Building the Windows test host $output"
# <windows.h> goes first and whole: the host asks for WIN32_LEAN_AND_MEAN, which leaves out the
# COM declarations (IUnknown, BSTR) that the SDK's headers take from <windows.h>
if ! messages="$("$compiler" -std=c++20 -O1 -static -Wall -Wextra -include windows.h -I "$include_dir" "${sources[@]}" \
      -o "$output.part" -loleaut32 -lshell32 2>&1)"; then
  echo "$messages" >&2
  echo "build-windows-host: the test host does not build for Windows" >&2
  exit 1
fi
mv "$output.part" "$output"
