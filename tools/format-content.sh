#!/usr/bin/env bash
# Rewrites every content file (content/**/*.json) in its canonical form; with --check only lists the files
# that are not and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF >/dev/null
cmake --build build/tools --target format_content >/dev/null
exec ./build/tools/tools/format_content "$@" content
