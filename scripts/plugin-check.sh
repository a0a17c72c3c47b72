#!/usr/bin/env bash
# The proof that generated plugins build, link and run: the plugin projects of all ten targets,
# written by vlm-create from the requests in tests/plugin/requests, are built as their project
# files say into 32-bit Windows DLLs, the C++ ones with MinGW-w64 i686, the Delphi ones with a
# Free Pascal cross compiler for i386 built here from Debian's fpc-source, and run in the SDK's
# 32-bit test host PluginFormTest.exe under Wine; then C++ plugins as Linux shared libraries in
# the Linux host (the plugin.linux tests of ctest).
#
#   bash scripts/plugin-check.sh [BUILD_DIR]      (default: build)
#
# Installs what it needs, builds vlm-create and the Linux host in BUILD_DIR (configuring it when
# it is not), and works in BUILD_DIR/plugin-check: the Free Pascal i386 compiler and its Win32
# run-time units (kept for later runs), a Wine prefix of its own, one directory per plugin.
# Prints one line per plugin; exit 1 when any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

# MinGW-w64 i686, for the Win32 host and the C++ plugins, is one of the programs' packages
bash scripts/install-deps.sh wine wine64 wine32:i386 fpc-source-3.2.2

build_dir="$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
if [[ -f "$build_dir/CMakeCache.txt" ]]; then
  cmake "$build_dir" >/dev/null  # finds the MinGW-w64 i686 compiler if it came after the configuration
else
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# PluginFormTestWin32: the SDK's Win32 test host Bin/PluginFormTest.exe, the host of the C++ plugins
cmake --build "$build_dir" -j "$(nproc)" --target vlm-create vlm_sdk_tree PluginFormTest PluginFormTestWin32 \
  vlm-proof-actions

work="$build_dir/plugin-check"
sdk="$build_dir/VlmRecPluginSDK"
mkdir -p "$work"

# ---- The test host: the SDK's Win32 one (built above) -----------------------------------------
windows_host="$sdk/Bin/PluginFormTest.exe"

# ---- Free Pascal for Win32: the i386 compiler and its run-time units (built once) -------------
fpc="$work/fpc-i386/ppcross386"
fpc_units="$work/fpc-win32-rtl"
bash tests/plugin/fpc-i386-compiler.sh "$(dirname "$fpc")"
bash tests/plugin/fpc-win32-rtl.sh "$fpc" "$fpc_units"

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
       --host "$windows_host" \
       --work "$work/windows/$1/$2" --fpc "$fpc" --fpc-units "$fpc_units" \
       --object-cache "$work/windows/sdk-objects" >"$log" 2>&1; then
    tail -n 1 "$log"
  else
    cat "$log"
    echo "FAILED: $1 $2" >>"$work/windows/failed.txt"
  fi
}
export -f run_one
export work sdk build_dir windows_host fpc fpc_units

rm -f "$work/windows/failed.txt"
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 bash -c 'run_one "$@"' run_one
failed=0
[[ ! -f "$work/windows/failed.txt" ]] || failed=$(wc -l <"$work/windows/failed.txt")

# ---- The same C++ plugins as Linux shared libraries (the ctest tests plugin.linux.*) -----------
ctest --test-dir "$build_dir" -R '^plugin\.linux\.' --no-tests=error -j "$(nproc)" --output-on-failure ||
  failed=$((failed + 1))

echo "plugin-check: ${#runs[@]} Windows plugins run under Wine in $SECONDS s, Linux plugins by ctest; $failed failed"
((failed == 0))
