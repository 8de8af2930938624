#!/usr/bin/env bash
# Builds the game and takes docs/screenshot.png from the real window on a
# virtual X display (needs the xvfb package).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target screenshot --parallel "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build/tools/screenshot" docs/screenshot.png
echo "wrote docs/screenshot.png"
