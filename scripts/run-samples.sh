#!/usr/bin/env bash
# Installs what is missing, builds every program into build/bin and runs the
# converters with kwconv over the bundled samples, into build/samples-out/:
# the library chain (KVL -> K2L -> K3L -> text listing) and the drawing chain
# (VEK -> MPG -> K2G -> K3G -> DXF, KVG -> K2G -> K3G -> DXF).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C build

out=build/samples-out
kwconv=build/bin/kwconv
rm -rf "$out"
mkdir -p "$out"/{k2l,k3l,txt,mpg,k2g,k3g,dxf}
cp samples/k2l/*.k2l "$out/k2l/"
cp samples/k2g/*.k2g "$out/k2g/"

$kwconv KVLK2L --folder samples/kvl "$out/k2l"
$kwconv K2LK3L --folder "$out/k2l" "$out/k3l"
$kwconv K3LTXT --folder "$out/k3l" "$out/txt"

$kwconv VEKMPG --dpi 300 --folder samples/vek "$out/mpg"
$kwconv MPGK2G --folder "$out/mpg" "$out/k2g"
$kwconv KVGK2G --folder samples/kvg "$out/k2g"
$kwconv K2GK3G --folder "$out/k2g" "$out/k3g"
# The drawings leave the drafting system as DXF, with the export's default
# settings unless --settings names a file.
$kwconv K3GDXF --folder "$out/k3g" "$out/dxf"

ls -l "$out"/*
