#!/usr/bin/env bash
# Searches shots that win every level (or the levels given) headless, with every core; prints each
# level's fewest arrows and winning shots and the README's table. Pass --write to store the shots in
# content/solutions.json and set the star thresholds in content/levels.json; --workers N to use N cores.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target vantrel >/dev/null
exec ./build/release/app/vantrel --solve "$@"
