#!/usr/bin/env bash
# Renders, without a display, every built program's main window (also
# restored and at its smallest), about box, alert boxes (also the overwrite
# question for a 60-character name), file dialog in its three modes and in a
# folder of long names, and file information dialogs into
# build/screenshots/<PROGRAM>/, pictures of the DXF export of every
# bundled release-3 drawing into build/screenshots/K3GDXF/dxf/, and pictures
# of a few DXF files from other programs before and after a round trip
# through DXFK3G and K3GDXF, side by side, into build/screenshots/DXFK3G/dxf/
# (when the folder of real DXF files, ../shared/corpus/dxf-real or
# $KW_DXF_CORPUS, exists).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DKW_BUILD_GUI=ON
ninja -C build kw_screenshots kwconv
QT_QPA_PLATFORM=offscreen build/bin/kw_screenshots build/screenshots

answer=$(build/bin/kwconv K3GDXF 2>&1 || true)
if [[ $answer == *"not available in this build"* ]]; then
  echo "kwconv has no K3GDXF yet: no pictures of DXF exports"
else
  # Default parameters, whatever the user's settings; each DXF is named after
  # the drawing's path below samples/ (k2g/expected/leer.k3g: k2g-expected-leer.dxf).
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  out=build/screenshots/K3GDXF/dxf
  mkdir -p "$out"
  while IFS= read -r -d '' drawing; do
    name=${drawing#samples/}
    name=${name//\//-}
    XDG_CONFIG_HOME="$work/config" build/bin/kwconv K3GDXF "$drawing" "$out/${name%.k3g}.dxf"
  done < <(find samples -name '*.k3g' -print0 | sort -z)
  scripts/dxf-pictures.py "$out" "$out"/*.dxf
  scripts/dxf-pictures.py --all-layers "$out/all-layers" "$out"/*.dxf
fi

# A few DXF files of other programs before and after a round trip through
# DXFK3G and K3GDXF, side by side: lines, arcs, circles and dashed line types
# of a CNC program (as release 10); a CNC part whose fillet arcs are drawn
# with a mirrored extrusion direction; one entity of every release-11 kind;
# and dimensions of every kind (release 2.6).
corpus=${KW_DXF_CORPUS:-../shared/corpus/dxf-real}
real=()
for name in dxf2gcode_DEMO.DXF dxf2gcode_Stir_1.dxf libredwg_r11_entities-2d.dxf libredwg_r2.6_dim.dxf; do
  if [[ -f $corpus/$name ]]; then real+=("$corpus/$name"); fi
done
answer=$(build/bin/kwconv DXFK3G 2>&1 || true)
if [[ $answer == *"not available in this build"* ]]; then
  echo "kwconv has no DXFK3G yet: no pictures of DXF round trips"
elif (( ${#real[@]} == 0 )); then
  echo "no DXF files in $corpus: no pictures of DXF round trips"
else
  # The round trip test's own chain and settings; it keeps every file of the
  # chains: NAME.1.k3g, NAME.2.dxf (after one round), ... NAME.4.dxf.
  out=build/screenshots/DXFK3G/dxf
  rm -rf "$out"
  mkdir -p "$out"
  tests/interop/dxf_round_trip.py build/bin/kwconv --keep "$out/round-trip" "${real[@]}" ||
    echo "the round trip checks failed for a file above; the pictures follow all the same"
  pairs=()
  for source in "${real[@]}"; do
    name=$(basename "$source")
    pairs+=("$source" "$out/round-trip/${name%.*}.2.dxf")
  done
  scripts/dxf-pictures.py --side-by-side "$out" "${pairs[@]}"
fi
echo "Screenshots in build/screenshots/"
