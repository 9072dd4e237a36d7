#!/usr/bin/env bash
# Installs what is missing, builds every program into build/bin and converts
# the bundled release-2 drawings with kwconv into build/samples-out/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C build

mkdir -p build/samples-out/k3g
build/bin/kwconv K2GK3G --folder samples/k2g build/samples-out/k3g
ls -l build/samples-out/k3g
