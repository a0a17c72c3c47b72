#!/usr/bin/env bash
# The Windows build, proven under Wine: cross-builds the core, vlm-create.exe, vlm-sdk-handlers.exe
# and the tests for Windows x64 with MinGW-w64 (static, warnings as errors), then runs under Wine,
# with a Wine prefix of its own inside the build directory:
#   - the unit tests, in one process;
#   - the command-line tests against vlm-create.exe;
#   - createall, whose files must match those of the Linux build byte for byte, apart from path
#     texts, the user and computer names and the fresh project GUIDs.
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

# What MinGW may see besides its own root: CLI11, nlohmann-json and dtl (header-only, from the
# host's packages) and GoogleTest built for MinGW from Debian's sources.
side=$out/side
mkdir -p "$side/include"
ln -sfn /usr/include/dtl "$side/include/dtl"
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
# Optimised less and without debug information: this build proves behaviour on Windows, and
# compiles in half the time of the usual -O2 -g.
cmake -S . -B "$out/mingw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DVLM_MINGW_SIDE_DIR="$side" -DVLM_BUILD_GUI=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DCMAKE_CROSSCOMPILING_EMULATOR=wine "${launcher[@]}" > /dev/null
# The programs and the test executables; the SDK's test host is proven by its own checks.
cmake --build "$out/mingw" -j "$jobs" --target vlm-create vlm-sdk-handlers vlm_unit_tests vlm_cli_tests \
      vlm_requestjson_tests
bin=$out/mingw/VlmRecPluginSDK/Bin

echo "== Unit tests under Wine"
(cd "$out/mingw/tests" && wine ./vlm_unit_tests.exe --gtest_brief=1)
(cd "$out/mingw/tests/requestjson" && wine ./vlm_requestjson_tests.exe --gtest_brief=1)

echo "== Command-line tests under Wine"
(cd "$out/mingw/tests/cli" && wine ./vlm_cli_tests.exe --gtest_brief=1)

echo "== createall under Wine writes what it writes on Linux"
# The Linux vlm-create: from the build that test.sh made, else built here.
if [[ -f build/build.ninja ]]; then
  native=build
else
  native=$out/native
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVLM_BUILD_GUI=OFF -DVLM_BUILD_TESTS=OFF \
        "${launcher[@]}" > /dev/null
fi
cmake --build "$native" -j "$jobs" --target vlm-create > /dev/null
compare=$out/createall
rm -rf "$compare"
mkdir -p "$compare"
env -i PATH=/usr/bin:/bin HOME="$compare" "$native/VlmRecPluginSDK/Bin/vlm-create" createall --root "$compare/linux" \
  > "$compare/linux.log" 2>&1
wine "$bin/vlm-create.exe" createall --root "$(winepath -w "$compare/windows")" > "$compare/windows.log" 2>&1

# The files of a tree, one "name<TAB>file" line each, sorted: the computer and user part of a
# name (".<computer>.<user>.user" and ".local") made the same on both systems.
files_of() {
  (cd "$1" && find . -type f | LC_ALL=C sort) |
    while IFS= read -r file; do
      printf '%s\t%s\n' "$(sed -E 's/\.[^./]+\.[^./]+\.(user|local)$/.COMPUTER.USER.\1/' <<< "$file")" "$file"
    done | LC_ALL=C sort
}
# A file's bytes with the paths below the build directory made the same (the directory's text
# becomes <build>, the separators of the rest of that path "/") and every GUID made <guid>: each
# project gets a fresh one.
paths_made_alike() {
  ROOT=$2 perl -0777 -pe 's{\Q$ENV{ROOT}\E([^"<>&|;\s]*)}{my $p = $1; $p =~ tr{\\}{/}; "<build>$p"}ge;
                         s{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}}{<guid>}g' "$1"
}
linux_root=$(cd "$native" && pwd)
windows_root=$(winepath -w "$out/mingw")
files_of "$compare/linux" > "$compare/linux.files"
files_of "$compare/windows" > "$compare/windows.files"
if ! diff <(cut -f1 "$compare/linux.files") <(cut -f1 "$compare/windows.files"); then
  echo "createall: Linux and Windows wrote different files" >&2
  exit 1
fi
differ=0
while IFS=$'\t' read -r name linux_file windows_file; do
  if ! cmp -s <(paths_made_alike "$compare/linux/$linux_file" "$linux_root") \
              <(paths_made_alike "$compare/windows/$windows_file" "$windows_root"); then
    echo "createall: $name differs between Linux and Windows" >&2
    differ=1
  fi
done < <(paste "$compare/linux.files" <(cut -f2 "$compare/windows.files") | cut -f1,2,3)
((differ == 0))
echo "createall: $(wc -l < "$compare/linux.files") files alike"
echo "Windows check passed"
