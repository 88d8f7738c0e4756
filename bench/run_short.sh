#!/usr/bin/env bash
# The benchmarks once each in a short mode, so that they keep building and
# running (continuous integration runs this; it judges no times).
#   bench/run_short.sh [BUILD_DIR]   (default build/bench, made by the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
if [ "$build" = build/bench ]; then
  cmake --preset bench > /dev/null
  cmake --build --preset bench
fi
"$build/bench/solve_bench" --benchmark_min_time=0.001
"$build/bench/stages_bench" --benchmark_min_time=0.001
bench/run_floor.sh -n 1 "$build"
