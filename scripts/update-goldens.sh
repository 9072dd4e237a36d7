#!/usr/bin/env bash
# Rewrites the expected outputs beside the bundled samples with the current
# converters: samples/<kind>/expected/<name>.<target extension> for every
# sample, and the chain's intermediate samples that no builder writes
# (samples/k3l from the K2L samples, samples/mpg from the VEK samples,
# samples/k3g from the K2G samples).
# After a deliberate change of a format, run it and review `git diff samples`.
#
#   scripts/update-goldens.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C "$build" kwconv
kwconv=$build/bin/kwconv

# Converts every sample of a kind, one file at a time as the golden test
# does, into its expected folder, afresh.
expect() {
  local kind=$1 deliverable=$2 extension=$3 source name
  rm -rf "samples/$kind/expected"
  mkdir -p "samples/$kind/expected"
  for source in "samples/$kind"/*."$kind"; do
    name=$(basename "$source" ".$kind")
    "$kwconv" "$deliverable" "$source" "samples/$kind/expected/$name.$extension" >/dev/null
  done
}

expect kvl KVLK2L k2l
expect k2l K2LK3L k3l
rm -rf samples/k3l && mkdir -p samples/k3l && cp samples/k2l/expected/*.k3l samples/k3l/
expect k3l K3LTXT txt

expect vek VEKMPG mpg  # at the default resolution, 300 dpi
rm -rf samples/mpg && mkdir -p samples/mpg && cp samples/vek/expected/*.mpg samples/mpg/
expect mpg MPGK2G k2g
expect kvg KVGK2G k2g
expect k2g K2GK3G k3g
rm -rf samples/k3g && mkdir -p samples/k3g && cp samples/k2g/expected/*.k3g samples/k3g/
# K3GDXF with its default settings, whatever the user has saved.
XDG_CONFIG_HOME=$(mktemp -d) expect k3g K3GDXF dxf

git status --short samples
