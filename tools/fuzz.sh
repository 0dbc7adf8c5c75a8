#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and runs each for FUZZ_SECONDS (30) on its seed corpus
# (fuzz/corpus/<name> and the shipped content), inputs up to 1 MB. Skips when clang++ is missing. Exits
# non-zero when a harness finds a crash; the input is left as build/fuzz/crash-<name>-*.
#   tools/fuzz.sh [name...]     names: json content prefs bundle (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "=== clang++ not found: fuzzing skipped"
  exit 0
fi

seconds=${FUZZ_SECONDS:-30}
jobs=$(nproc 2>/dev/null || echo 2)
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(json content prefs bundle); fi

echo "=== Building the fuzz harnesses (build/fuzz)"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_FUZZ=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_EXAMPLES=OFF >/dev/null
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for n in "${names[@]}"; do
  # The corpus grows in a working copy; the seeds in the repository stay as they are.
  work="build/fuzz/corpus-$n"
  rm -rf "$work" build/fuzz/crash-"$n"-*
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$n" ] && seeds+=("fuzz/corpus/$n")
  case $n in json|content|prefs) seeds+=(content content/templates) ;; esac
  for s in "${seeds[@]}"; do find "$s" -maxdepth 2 -type f -exec cp -t "$work" {} + ; done
  echo "=== Fuzzing $n for ${seconds}s"
  "build/fuzz/fuzz/fuzz_$n" "$work" -dict=fuzz/vantrel.dict -max_len=1048576 -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=4096 -artifact_prefix="build/fuzz/crash-$n-" -print_final_stats=1 2>&1 |
    grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)" || true
  if ls "build/fuzz/crash-$n-"* >/dev/null 2>&1; then
    echo "=== fuzz_$n found a crash: $(ls build/fuzz/crash-$n-*)"
    exit 1
  fi
done
echo "=== The fuzz harnesses found nothing"
