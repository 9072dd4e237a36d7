#!/usr/bin/env bash
# Renders, without a display, every built program's main window (also
# restored and at its smallest), about box, alert boxes (also the overwrite
# question for a 60-character name), file dialog in its three modes and in a
# folder of long names, and file information dialogs into
# build/screenshots/<PROGRAM>/, pictures of the DXF export of every
# bundled release-3 drawing into build/screenshots/K3GDXF/dxf/, and a picture
# of one DXF file from another program, imported with DXFK3G and exported
# again, into build/screenshots/DXFK3G/dxf/ (when the folder of real DXF
# files, ../shared/corpus/dxf-real or $KW_DXF_CORPUS, exists).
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

# A drawing of lines, arcs, circles and dashed line types written by a CNC
# program (as release 10), which DXFK3G imports whole but for one polyline.
corpus=${KW_DXF_CORPUS:-../shared/corpus/dxf-real}
real=dxf2gcode_DEMO.DXF
answer=$(build/bin/kwconv DXFK3G 2>&1 || true)
if [[ $answer == *"not available in this build"* ]]; then
  echo "kwconv has no DXFK3G yet: no picture of a DXF import"
elif [[ ! -f $corpus/$real ]]; then
  echo "no $corpus/$real: no picture of a DXF import"
else
  settings=$(mktemp -d)
  out=build/screenshots/DXFK3G/dxf
  mkdir -p "$out"
  build/bin/kwconv DXFK3G --settings "$settings/DXFK3G.INF" "$corpus/$real" "$out/${real%.*}.k3g"
  build/bin/kwconv K3GDXF --settings "$settings/K3GDXF.INF" "$out/${real%.*}.k3g" "$out/${real%.*}.dxf"
  rm -rf "$settings"
  scripts/dxf-pictures.py "$out" "$out/${real%.*}.dxf"
fi
echo "Screenshots in build/screenshots/"
