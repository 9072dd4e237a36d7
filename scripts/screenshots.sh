#!/usr/bin/env bash
# Renders, without a display, every built program's main window, about box,
# alert boxes, file dialog in its three modes and file information dialogs
# into build/screenshots/<PROGRAM>/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DKW_BUILD_GUI=ON
ninja -C build kw_screenshots
QT_QPA_PLATFORM=offscreen build/bin/kw_screenshots build/screenshots
echo "Screenshots in build/screenshots/"
