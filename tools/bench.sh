#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all (or those whose names match the arguments).
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j "$(nproc 2>/dev/null || echo 2)"
for b in build/bench/bench/bench_*; do
  name=$(basename "$b")
  if [ $# -gt 0 ]; then
    match=0
    for want in "$@"; do [[ "$name" == *"$want"* ]] && match=1; done
    [ $match -eq 1 ] || continue
  fi
  echo "=== $name"
  "$b"
done
