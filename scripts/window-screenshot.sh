#!/usr/bin/env bash
# Saves a picture of the window with an example filled in, as the README shows it.
#   scripts/window-screenshot.sh [BUILD_DIR] [OUTPUT.png] [TAB] [ACTION FILTER]
# Needs no display: the window is drawn on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
output="${2:-docs/window.png}"
tab="${3:-0}"
filter="${4:-}"
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -G Ninja
fi
ninja -C "$build" vlm_window_screenshot
mkdir -p "$(dirname "$output")"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  "$build/tests/window/vlm_window_screenshot" "$output" --tab "$tab" ${filter:+--filter "$filter"}
echo "$output"
