#!/usr/bin/env bash
# Measures the tool's speed (Release-like build in build/, or the directory given as first argument):
#  1. the core, with Google Benchmark: the main source with all 706 handlers (C++ and Delphi),
#     placeholder replacement against the text size (the fitted complexity must read O(N)), and
#     the batch of twenty projects in memory;
#  2. the whole process: vlm-create createall into a fresh directory against one cp -r of a tree
#     that createall wrote before, alternately, with the ratio and the peak resident memory;
#  3. regeneration, whole process: createall over its own earlier output (which writes nothing)
#     against a fresh createall, and updating a generated project (every action ticked, dialog,
#     a line of the developer's in the main source) with a small request change: a new serial
#     number each run, through one sh -c exec (about a millisecond of its own);
#  4. the window's start-up to its first shown frame, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${1:-build}
rounds=${VLM_BENCH_ROUNDS:-21}
bash scripts/build.sh "$build_dir" -DVLM_BUILD_BENCHMARKS=ON
bin=$build_dir/VlmRecPluginSDK/Bin
timer=$build_dir/bench/vlm_process_timer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The SDK is the one beside the programs, found without VlmProjects; VLMSDKPATH only names it
# (unset, every run would report that the SDK is not installed).
unset VlmProjects VLMBINPATH VLMPATH
export VLMSDKPATH=$PWD/$build_dir/VlmRecPluginSDK

echo "== 1. Core (Google Benchmark)"
"$build_dir/bench/vlm_core_bench" --benchmark_min_time=0.2

echo
echo "== 2. vlm-create createall against cp -r of its own output (${rounds} rounds each, alternating)"
"$bin/vlm-create" createall --root "$work/reference" > /dev/null
echo "   tree: $(find "$work/reference" -type f | wc -l) files, $(du -sb "$work/reference" | cut -f1) bytes"
"$timer" "$rounds" "$work/createall" "$work/copy" \
  -- "$bin/vlm-create" createall --root "$work/createall" \
  -- cp -r "$work/reference" "$work/copy"
rm -rf "$work/createall"
/usr/bin/time -v "$bin/vlm-create" createall --root "$work/createall" 2>&1 > /dev/null |
  sed -n 's/^\s*\(Maximum resident set size (kbytes): .*\)/   createall, \/usr\/bin\/time -v: \1/p'

echo
echo "== 3. Regeneration"
echo "   createall over its own output (writes nothing) against a fresh createall:"
"$timer" "$rounds" - "$work/createall" \
  -- "$bin/vlm-create" createall --root "$work/reference" \
  -- "$bin/vlm-create" createall --root "$work/createall"
project=$work/update/Cam
mkdir -p "$work/update"
all_actions=$("$bin/vlm-create" actions --json | python3 -c 'import json,sys; print(json.dumps([a["name"] for a in json.load(sys.stdin)]))')
printf '{"localActions": %s, "hookedActions": %s}' "$all_actions" "$all_actions" > "$work/update/request.json"
"$bin/vlm-create" generate --compiler VC90 --project-name Cam --project-dir "$project" --dialog \
  --request "$work/update/request.json" > /dev/null
printf '// a line of the developer\r\n' >> "$project/Cam.cpp"
echo "   updating a generated project with a new serial number:"
"$timer" "$rounds" - - \
  -- sh -c 'exec "$0" generate --compiler VC90 --project-name Cam --project-dir "$1" --dialog --request "$2" --serial-number "S$$" > /dev/null' \
     "$bin/vlm-create" "$project" "$work/update/request.json"

echo
echo "== 4. Window start-up to its first shown frame (offscreen)"
if [[ -x $build_dir/bench/vlm_window_first_frame ]]; then
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/xdg
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  "$build_dir/bench/vlm_window_first_frame" 2> /dev/null | sed 's/^/   in the process: /'
  "$timer" "$rounds" - - -- "$build_dir/bench/vlm_window_first_frame"
else
  echo "   (the window is not built in $build_dir)"
fi
