#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang into build-fuzz and runs each for a bounded time
# (VLM_FUZZ_SECONDS, 30 by default) on a copy of its seed corpus fuzz/corpus/<target>, so that a run
# adds nothing to the repository. A finding (crash, leak, timeout) fails the script; its input is
# kept in build-fuzz/run/<target>/findings/ and can be replayed with: build-fuzz/<target> <file>.
# To grow a seed corpus on purpose, run a target on its directory by hand and keep the few new
# inputs that matter.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${VLM_FUZZ_SECONDS:-30}
build_dir=build-fuzz
bash scripts/install-deps.sh
cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$build_dir" -j "$(nproc)"

targets=(fuzz_value_type fuzz_replacement fuzz_code_page fuzz_request_json fuzz_main_source fuzz_merge)
failed=()
for target in "${targets[@]}"; do
  work=$build_dir/run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  echo "== $target (${seconds} s)"
  if "$build_dir/$target" "$work/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/findings/" -print_final_stats=1 > "$work/log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE' "$work/log" || true
  else
    tail -n 60 "$work/log"
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  echo "Fuzzing: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
  exit 1
fi
echo "Fuzzing ran ${#targets[@]} targets for ${seconds} s each with no findings."
echo "Fuzzing: ${#targets[@]} passed, 0 failed"
