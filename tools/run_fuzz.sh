#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each
# for a bounded time: tools/run_fuzz.sh [SECONDS_PER_TARGET, default 60].
# The seeds are the examples, the tests' input files and the conformance sample
# problems; what the fuzzer learns is kept in build/fuzz/corpus/. Any finding
# (a crash, a sanitizer report, a hang) fails the run and leaves the input in
# build/fuzz/findings/PROGRAM/. The tools' targets (bem_prepare, bem_field,
# bem_plot) check what each tool promises; their seeds are the examples'
# descriptions, command lines and points files, and the tests' reports.
# pot_const_dialogue takes its bytes as the
# dialogue's standard input (the two names, then the input file), and its
# seeds are pot_const's behind the answers "in.dat out.txt".
#
# An input may be as long as max_len bytes: a problem at full capacity (100
# elements and 20 interior points with long numbers) and a token beyond the
# reader's limit of 4096 bytes both fit.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
max_len=65536
tools/setup.sh examples fuzz  # examples: bem_prepare's libraries, for its target
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

seeds() {  # program -> the files its corpus starts from
  local program=$1
  case $program in
    pot_const) ls examples/pot_const/* tests/potential_constant/golden/*.dat tests/conformance/pot_const_*.inp ;;
    pot_multi) ls examples/pot_multi/* tests/potential_constant/golden/*.dat tests/conformance/pot_multi_*.inp ;;
    pot_linear) ls examples/pot_linear/* tests/potential_linear/data/*.dat tests/conformance/pot_linear_*.inp ;;
    elastic2d) ls examples/elastic2d/* tests/elastostatics/data/*.inp tests/conformance/elastic2d_*.inp ;;
    pot_const_dialogue) seeds pot_const ;;
    bem_prepare) ls examples/prepare/*.toml ;;
    bem_plot) ls tests/conformance/*.out tests/*/golden/*.out tests/*/data/*.out ;;
  esac 2>/dev/null | grep -v '\.md$' || true
  ls tests/fuzz_regressions/"$program"/* 2>/dev/null || true
}

# A problem at full capacity for each program, points on a circle, so that
# the corpus starts at the sizes the capacities allow.
full_capacity() {
  awk -v program="$1" 'BEGIN {
    n = 100; if (program == "pot_linear") n = 80; if (program == "elastic2d") n = 50
    printf "Full capacity\n"
    if (program == "pot_multi") printf "%d 20 1\n%d\n", n, n
    else if (program == "elastic2d") printf "%d 20 1\n%d 0 0 0 0\n1 0.3\n", n, n
    else printf "%d 20\n", n
    for (i = 0; i < n; i++) printf "%.6f %.6f\n", 0.7 * cos(6.2831853 * i / n), 0.7 * sin(6.2831853 * i / n)
    for (i = 0; i < n; i++) {
      v = 0.7 * cos(6.2831853 * (i + 0.5) / n)
      if (program == "pot_linear") printf "0 %.6f 0 %.6f\n", v, v
      else if (program == "elastic2d") printf "0 %.6f 1 0\n", 0.01 * v
      else printf "%d %.6f\n", i % 2, v
    }
    for (i = 0; i < 20; i++) printf "%.6f %.6f\n", 0.3 * cos(0.3 * i), 0.3 * sin(0.3 * i)
  }'
}

# bem_field's target takes a first byte that chooses: even, a points file
# follows; odd, a command line with its arguments separated by NUL bytes.
bem_field_seeds() {
  local dir=$1
  printf '\0# x y\n0.5 0.5\n0.25 0.75 # a comment\n\n-1e3 2.5e-3\n' > "$dir/points.txt"
  printf '\0%s\n' "1 2" "3 4" "1e300 -1e300" > "$dir/points_far.txt"
  local line
  while IFS= read -r line; do
    printf '\1%s' "$line" | tr ' ' '\0' > "$dir/command_$(printf '%s' "$line" | cksum | cut -d' ' -f1)"
  done <<'LINES'
pot_const in.dat --grid 20 10 -o map.svg --vtk map.vti --quantity qx
pot_multi in.dat --grid 5 5 --box -1 -1 2 2 --csv - --totals
elastic2d in.dat --line 0 0 1 1 100 --csv out.csv --threads 4 -q
pot_linear in.dat --points p.txt --csv p.csv
pot_const in.dat --totals
LINES
}

failed=0
targets="pot_const pot_multi pot_linear elastic2d pot_const_dialogue bem_prepare bem_field bem_plot"
for program in $targets; do
  corpus=build/fuzz/corpus/$program
  seed_dir=build/fuzz/seeds/$program
  findings=build/fuzz/findings/$program
  mkdir -p "$corpus" "$findings"
  rm -rf "$seed_dir" && mkdir -p "$seed_dir"
  seeds "$program" | while read -r file; do
    if [ "$program" = pot_const_dialogue ] && [ "$(dirname "$file")" != tests/fuzz_regressions/$program ]; then
      { printf 'in.dat\nout.txt\n'; cat "$file"; } > "$seed_dir/$(basename "$file")"
    else
      cp "$file" "$seed_dir/"
    fi
  done
  if [ "$program" = pot_const_dialogue ]; then
    { printf 'in.dat\nout.txt\n'; full_capacity pot_const; } > "$seed_dir/full_capacity.dat"
  elif [ "$program" = bem_field ]; then
    bem_field_seeds "$seed_dir"
  elif [ "$program" != bem_prepare ] && [ "$program" != bem_plot ]; then
    full_capacity "$program" > "$seed_dir/full_capacity.dat"
  fi
  echo "fuzzing $program for ${seconds}s ($(ls "$seed_dir" | wc -l) seeds)"
  if ! build/fuzz/fuzz/${program}_fuzz -max_total_time="$seconds" -max_len=$max_len -timeout=10 -rss_limit_mb=2048 \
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
echo "fuzzing: $(echo $targets | wc -w) targets, no finding"
