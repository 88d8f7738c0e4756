#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: an optimised build,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer. Each
# pass shows its progress in one line on a terminal (a line per phase
# otherwise), any compiler message, failed or skipped test and its output,
# and ctest's summary; the end repeats the summary of each pass. The whole
# output of a pass is kept in build/PRESET/run_tests.log. Both passes run
# even when the first fails; the status is 1 when either failed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/check_clone_owner.sh run_tests.sh
tools/setup.sh tests playground  # the playground job: the browser tests of the default pass
# At most 8 at a time: the machines are shared.
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
tty=0
[ -t 1 ] && tty=1

# Reads ninja's or ctest's output: the counters ("[12/340]", "12/300 Test
# #12: ... Passed") become one line rewritten in place on a terminal; every
# other line (a compiler message, a failed or skipped test, its output, the
# summary) is printed as it comes.
compact() {  # label
  local label=$1 line count="" shown=""
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+/[0-9]+)\]\  ]] ||
      [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\ +#[0-9]+:\ .*\ Passed\ +[0-9.]+\ sec$ ]]; then
      count=${BASH_REMATCH[1]}
      [ $tty -eq 0 ] || printf '\r\033[K%s %s' "$label" "$count"
    elif [[ -z $line || $line =~ ^\ +Start\ +[0-9]+: || $line == "Test project "* ]]; then
      continue
    else
      [ $tty -eq 0 ] || printf '\r\033[K'
      if [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\ +# ]]; then count=${BASH_REMATCH[1]}; fi
      # The summary comes after the last counter.
      if [[ $line =~ ^[0-9]+%\ tests\ passed && -n $count && -z $shown ]]; then
        echo "$label $count"
        shown=yes
      fi
      printf '%s\n' "$line"
    fi
  done
  [ $tty -eq 0 ] || printf '\r\033[K'
  if [[ -n $count && -z $shown ]]; then echo "$label $count"; fi
}

summaries=()
status=0
run_pass() {  # preset
  local preset=$1 log=build/$1/run_tests.log
  mkdir -p "build/$preset"
  : >"$log"
  echo "$preset: configuring"
  if ! cmake --preset "$preset" >>"$log" 2>&1; then
    tail -n 25 "$log"
    summaries+=("$preset: configuring failed (build/$preset/run_tests.log)")
    return 1
  fi
  if ! cmake --build --preset "$preset" 2>&1 | tee -a "$log" | compact "$preset: built"; then
    summaries+=("$preset: the build failed (build/$preset/run_tests.log)")
    return 1
  fi
  ctest --preset "$preset" 2>&1 | tee -a "$log" | compact "$preset: tests run" || true
  local summary
  summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
  summaries+=("$preset: ${summary:-ctest printed no summary (build/$preset/run_tests.log)}")
  [[ $summary == "100% tests passed"* ]] && ! grep -q 'tests did not run' "$log"
}

run_pass default || status=1
run_pass sanitize || status=1
echo
echo "Summary of the two passes (optimised, then AddressSanitizer and UBSan):"
printf '  %s\n' "${summaries[@]}"
exit $status
