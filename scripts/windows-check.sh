#!/usr/bin/env bash
# The Windows build, proven under Wine: cross-builds the core, vlm-create.exe, vlm-sdk-handlers.exe
# and the tests for Windows x64 with MinGW-w64 (static, warnings as errors), then runs under Wine,
# with a Wine prefix of its own inside the build directory:
#   - the unit tests, in one process;
#   - the command-line tests against vlm-create.exe;
#   - createall, whose files must match those of the Linux build byte for byte, apart from path
#     texts and the user and computer names.
# Fails when any of them fails. Everything goes below build-windows/ (or the directory given).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=${1:-build-windows}
mkdir -p "$out"
out=$(cd "$out" && pwd)

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 googletest

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$repo} CCACHE_NOHASHDIR=1
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

# What MinGW may see besides its own root: CLI11 and nlohmann-json (header-only, from the host's
# packages) and GoogleTest built for MinGW from Debian's sources.
side=$out/side
if [[ ! -f $side/lib/libgtest.a ]]; then
  echo "== GoogleTest for MinGW"
  mkdir -p "$side/include" "$side/share/cmake"
  ln -sfn /usr/include/CLI "$side/include/CLI"
  ln -sfn /usr/include/nlohmann "$side/include/nlohmann"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$side/share/cmake/"
  cmake -S /usr/src/googletest -B "$out/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$side" -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=OFF "${launcher[@]}" > /dev/null
  cmake --build "$out/googletest" -j "$jobs" > /dev/null
  cmake --install "$out/googletest" > /dev/null
fi

# Wine with a prefix of its own, no prompts for Mono or Gecko, no debug chatter.
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "== Wine prefix"
  wineboot -i > /dev/null 2>&1
  wineserver -w
fi

echo "== Cross build"
cmake -S . -B "$out/mingw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DVLM_MINGW_SIDE_DIR="$side" -DVLM_BUILD_GUI=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DCMAKE_CROSSCOMPILING_EMULATOR=wine "${launcher[@]}" > /dev/null
cmake --build "$out/mingw" -j "$jobs" --target vlm-create vlm-sdk-handlers vlm_unit_tests
