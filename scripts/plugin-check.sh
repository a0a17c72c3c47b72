#!/usr/bin/env bash
# The proof that generated plugins build, link and run: the plugin projects of all ten targets,
# written by vlm-create from the requests in tests/plugin/requests, are built as their project
# files say: the C++ ones into 32-bit Windows DLLs (MinGW-w64 i686), run in the SDK's 32-bit
# test host PluginFormTest.exe, the Delphi ones with Free Pascal into Windows x64 DLLs (no i386
# Free Pascal compiler is to be had here), run in the x64 host, all under Wine; then C++
# plugins as Linux shared libraries in the Linux host (the plugin.linux tests of ctest).
#
#   bash scripts/plugin-check.sh [BUILD_DIR]      (default: build)
#
# Installs what it needs, builds vlm-create and the Linux host in BUILD_DIR (configuring it when
# it is not), and works in BUILD_DIR/plugin-check: the Windows hosts, the Free Pascal run-time
# units for Windows x64 (kept for later runs), a Wine prefix of its own, one directory per
# plugin. Prints one line per plugin; exit 1 when any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 \
  fpc-source-3.2.2

build_dir="$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
if [[ -f "$build_dir/CMakeCache.txt" ]]; then
  cmake "$build_dir" >/dev/null  # finds the MinGW-w64 i686 compiler installed above
else
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# PluginFormTestWin32: the SDK's Win32 test host Bin/PluginFormTest.exe, the host of the C++ plugins
cmake --build "$build_dir" -j "$(nproc)" --target vlm-create vlm_sdk_tree PluginFormTest PluginFormTestWin32 \
  vlm-proof-actions

work="$build_dir/plugin-check"
sdk="$build_dir/VlmRecPluginSDK"
mkdir -p "$work"

# ---- The test hosts: the SDK's Win32 one (built above), and one for Windows x64 -----------------
windows_host="$sdk/Bin/PluginFormTest.exe"
windows_host64="$work/windows-host64/PluginFormTest.exe"
bash tests/plugin/build-windows-host.sh src/formtest sdk/VlmRecPluginSDK/include "$windows_host64" x86_64

# ---- Free Pascal run-time units for Windows x64 (built once) -----------------------------------
fpc_units="$work/fpc-win64-rtl"
bash tests/plugin/fpc-win64-rtl.sh "$fpc_units"

# ---- A Wine prefix of our own; its server stays up while the plugins run -----------------------
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8
if [[ -f "$WINEPREFIX/system.reg" ]]; then
  wineserver -k 2>/dev/null || true  # a server that an earlier run left behind
else
  echo "Setting up the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
fi
wineserver -w  # until the server of the set-up has saved the prefix and ended
wineserver -p
trap 'wineserver -k || true' EXIT

# ---- The plugins under Wine --------------------------------------------------------------------
variants=(plain all-actions settings dual instance1 instance2 nonascii)
targets=(VC7_1 VC8_0 VC8_0_CPP_CLI VC9_0 VC9_0_CPP_CLI BCB6 CB2009 Delphi7 Delphi2006 Delphi2009)
runs=()
for variant in "${variants[@]}"; do
  for target in "${targets[@]}"; do
    runs+=("$target $variant")
  done
done

# One plugin: its output goes to a log beside its work directory, shown when it failed
run_one() {  # run_one TARGET VARIANT
  local log="$work/windows/$1/$2.log"
  mkdir -p "$(dirname "$log")"
  if bash tests/plugin/plugin-proof.sh --platform windows --target "$1" --variant "$2" \
       --vlm-create "$sdk/Bin/vlm-create" --proof-actions "$build_dir/tests/plugin/vlm-proof-actions" \
       --host "$windows_host" --host64 "$windows_host64" \
       --work "$work/windows/$1/$2" --fpc-units "$fpc_units" \
       --object-cache "$work/windows/sdk-objects" >"$log" 2>&1; then
    tail -n 1 "$log"
  else
    cat "$log"
    echo "FAILED: $1 $2" >>"$work/windows/failed.txt"
  fi
}
export -f run_one
export work sdk build_dir windows_host windows_host64 fpc_units

rm -f "$work/windows/failed.txt"
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 bash -c 'run_one "$@"' run_one
failed=0
[[ ! -f "$work/windows/failed.txt" ]] || failed=$(wc -l <"$work/windows/failed.txt")

# ---- The same C++ plugins as Linux shared libraries (the ctest tests plugin.linux.*) -----------
ctest --test-dir "$build_dir" -R '^plugin\.linux\.' --no-tests=error -j "$(nproc)" --output-on-failure ||
  failed=$((failed + 1))

echo "plugin-check: ${#runs[@]} Windows plugins run under Wine in $SECONDS s, Linux plugins by ctest; $failed failed"
((failed == 0))
