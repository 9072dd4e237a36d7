#!/usr/bin/env bash
# Renders, without a display, every built program's main window, about box
# and alert boxes into build/screenshots/<PROGRAM>/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DKW_BUILD_GUI=ON
ninja -C build kw_screenshots
QT_QPA_PLATFORM=offscreen build/bin/kw_screenshots build/screenshots
echo "Screenshots in build/screenshots/"
