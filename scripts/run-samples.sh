#!/usr/bin/env bash
# Installs what is missing, builds every program into build/bin and runs the
# converters with kwconv over the bundled samples, into build/samples-out/:
# release-2 drawings to release 3, release-2 libraries to release 3, and the
# listing of the upgraded libraries.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C build

out=build/samples-out
rm -rf "$out"
mkdir -p "$out/k3g" "$out/k3l" "$out/txt"
build/bin/kwconv K2GK3G --folder samples/k2g "$out/k3g"
build/bin/kwconv K2LK3L --folder samples/k2l "$out/k3l"
build/bin/kwconv K3LTXT --folder "$out/k3l" "$out/txt"
ls -l "$out"/*
