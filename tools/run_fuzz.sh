#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each
# for a bounded time: tools/run_fuzz.sh [SECONDS_PER_TARGET, default 60].
# The seeds are the examples, the tests' input files and the shared sample
# problems; what the fuzzer learns is kept in build/fuzz/corpus/. Any finding
# (a crash, a sanitizer report, a hang) fails the run and leaves the input in
# build/fuzz/findings/PROGRAM/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/setup.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

seeds() {  # program -> the files its corpus starts from
  local program=$1
  case $program in
    pot_const) ls examples/pot_const/* tests/potential_constant/golden/*.dat ../shared/conformance/pot_const_*.inp ;;
    pot_multi) ls examples/pot_multi/* tests/potential_constant/golden/*.dat ../shared/conformance/pot_multi_*.inp ;;
    pot_linear) ls examples/pot_linear/* tests/potential_linear/data/*.dat ../shared/conformance/pot_linear_*.inp ;;
    elastic2d) ls examples/elastic2d/* tests/elastostatics/data/*.inp ../shared/conformance/elastic2d_*.inp ;;
  esac 2>/dev/null | grep -v '\.md$' || true
  ls tests/fuzz_regressions/"$program"/* 2>/dev/null || true
}

failed=0
for program in pot_const pot_multi pot_linear elastic2d; do
  corpus=build/fuzz/corpus/$program
  seed_dir=build/fuzz/seeds/$program
  findings=build/fuzz/findings/$program
  mkdir -p "$corpus" "$findings"
  rm -rf "$seed_dir" && mkdir -p "$seed_dir"
  seeds "$program" | while read -r file; do cp "$file" "$seed_dir/"; done
  echo "fuzzing $program for ${seconds}s ($(ls "$seed_dir" | wc -l) seeds)"
  if ! build/fuzz/fuzz/${program}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seed_dir" \
      > "build/fuzz/$program.log" 2>&1; then
    echo "FINDING in $program: see build/fuzz/$program.log and $findings/"
    tail -40 "build/fuzz/$program.log"
    failed=1
  else
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "build/fuzz/$program.log" | tr '\n' ' '
    echo
  fi
done
if [ $failed -ne 0 ]; then echo "fuzzing: findings, see above"; exit 1; fi
echo "fuzzing: 4 targets, no finding"
