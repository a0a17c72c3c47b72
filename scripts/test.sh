#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh binutils-mingw-w64-x86-64  # windres for the compile check
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
