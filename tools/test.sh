#!/usr/bin/env bash
# Builds and runs the whole test suite twice: with warnings as errors, then under AddressSanitizer and
# UndefinedBehaviorSanitizer. Installs what is missing first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

# Every C++ file in the one style of .clang-format.
./tools/format.sh --check

jobs=$(nproc 2>/dev/null || echo 2)

# No display or sound card (CI, a server): SDL renders offscreen and plays into a dummy device.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Tests never touch the player's own data.
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
export VANTREL_DATA_DIR="$data_dir"

run_suite() {
  local dir=$1; shift
  echo "=== Configuring $dir ($*)"
  cmake -S . -B "$dir" -G Ninja -DVANTREL_WERROR=ON -DVANTREL_BUILD_BENCH=ON "$@" >/dev/null
  echo "=== Building $dir"
  cmake --build "$dir" -j "$jobs"
  echo "=== Testing $dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_SANITIZE=OFF

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ -f tools/lsan.supp ]; then export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"; fi
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON

# The libFuzzer harnesses, 30 s each on their seed corpora (skipped without clang).
./tools/fuzz.sh

echo "=== All tests passed in both builds; the fuzz harnesses found nothing"
