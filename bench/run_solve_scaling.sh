#!/usr/bin/env bash
# bem_solve's scaling table (bench/README.md): the annulus of solve_scaling
# at N = 100 to the largest N that fits, dense and compressed, each run a
# process of its own; then the dense solve against the bare LAPACK call.
#   bench/run_solve_scaling.sh [BUILD_DIR]   (default build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
if [ "$build" = build/bench ]; then
  cmake --preset bench > /dev/null
  cmake --build --preset bench --target solve_scaling > /dev/null
fi
run="$build/bench/solve_scaling"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "| N | method | assembly s | solve s | total s | peak MB | interior error |"
echo "|---:|---|---:|---:|---:|---:|---:|"
for n in 100 300 1000 3000 10000 20000; do "$run" $n dense; done
for n in 3000 10000 30000 100000 200000; do "$run" $n compressed; done
for n in 1000 3000 10000; do "$run" $n lapack; done
