#!/usr/bin/env bash
# Counts the instructions of a busy level frame through the game and of bare Box2D doing the same work
# (bench_level, under callgrind) and prints their ratios. Unlike times, the counts hardly move with the
# machine's load. Counts only the measured frames (RunMeasuredFrames), not the set-up or the warm-up.
#   tools/bench-instructions.sh             # the busy level and the busy level with movers
#   tools/bench-instructions.sh --no-build  # use the build as it is
# BENCH_BUILD_DIR picks another build folder than build/bench (configured with -DVANTREL_BUILD_BENCH=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build/bench}
if [ "${1:-}" != "--no-build" ]; then
  ./tools/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target bench_level
fi
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
bench=$build/bench/bench_level
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions per measured frame of one benchmark.
per_frame() {
  local name=$1
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" --collect-atstart=no \
    --toggle-collect='*RunMeasuredFrames*' "$bench" --benchmark_filter="^$name(/|\$)" \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.log" 2>&1
  local frames total
  frames=$(grep -m1 -oE '"iterations": *[0-9]+' "$out/$name.json" | grep -oE '[0-9]+$')
  total=$(grep -E "^summary:" "$out/$name.out" | awk '{print $2}')
  awk -v t="$total" -v f="$frames" 'BEGIN { printf "%.0f", t / f }'
}

report() {
  local game=$1 raw=$2 label=$3
  local g r
  g=$(per_frame "$game")
  r=$(per_frame "$raw")
  awk -v g="$g" -v r="$r" -v l="$label" \
    'BEGIN { printf "%s: %.2f M vs %.2f M instructions a frame, %.2f x\n", l, g / 1e6, r / 1e6, g / r }'
}

report BM_BusyLevelFrame BM_RawBox2DFrame "Busy level frame, game / bare Box2D"
report BM_BusyLevelFrameWithMovers BM_RawBox2DFrameWithMovers "Busy level frame with movers, game / bare Box2D"
