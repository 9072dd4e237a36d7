#!/usr/bin/env bash
# Fuzzes the converters with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer: fuzz/run.sh MINUTES [TARGET...]
# (targets: the fuzz_*.cpp names without "fuzz_"; all when none is named).
# Each target starts from its seeds in fuzz/corpus/<target> and the faulty
# sources in fuzz/refused/<target>; dxfk3g also starts from the real DXF files
# in ../shared/corpus/dxf-real/ (or the folder KW_DXF_CORPUS names) where that
# folder exists, read in place and never copied; what it finds
# grows a working corpus in build-fuzz/corpus/<target>; a crash is written to
# fuzz/crashes/<target>/, where the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:?usage: fuzz/run.sh MINUTES [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do name=$(basename "$source" .cpp); targets+=("${name#fuzz_}"); done
fi

missing=()
for package in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
scripts/install-deps.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKW_FUZZ=ON -DKW_SANITIZE=ON -DKW_BUILD_GUI=OFF -DKW_BUILD_TESTS=OFF
ninja -C build-fuzz $(printf 'fuzz_%s ' "${targets[@]}")

# The conversions write their files in a private folder; memory is faster.
export TMPDIR=${TMPDIR:-/dev/shm}
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "fuzz/crashes/$target"
  extra=()
  dxf_real=${KW_DXF_CORPUS:-../shared/corpus/dxf-real}
  if [ "$target" = dxfk3g ] && [ -d "$dxf_real" ]; then extra=("$dxf_real"); fi
  echo "== fuzz_$target for $minutes min"
  build-fuzz/bin/fuzz_"$target" -max_total_time=$((minutes * 60)) -timeout=1 -rss_limit_mb=2048 \
    -artifact_prefix="fuzz/crashes/$target/" -print_final_stats=1 \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" "fuzz/refused/$target" "${extra[@]}"
done
