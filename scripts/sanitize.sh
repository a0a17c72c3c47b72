#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan (or the
# directory given as first argument) and runs every test there. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh binutils-mingw-w64-x86-64  # windres for the compile check
build_dir=${1:-build-asan}
# -O1 (what AddressSanitizer suggests) with line tables only: the reports name file and line, and
# the instrumented build compiles in about half the time of -O2 -g.
bash scripts/build.sh "$build_dir" -DVLM_SANITIZE=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
