#!/usr/bin/env bash
# Each program at full capacity against the I/O floor, whole processes.
#
#   bench/run_floor.sh [-n PAIRS] [-f FLOOR] BUILD_DIR [BUILD_DIR ...]
#
# For every build folder given (a "before" and an "after", say) and every
# program, PAIRS pairs are run, program then floor, the pairs of all builds
# and programs interleaved, so that a drift of the machine's speed falls on
# all of them alike. Printed per build and program: the median wall time of
# the program and of the floor (ms), the median of the pair ratios, the
# whole-process instruction counts under callgrind (exact, where wall times
# are noisy) and their ratio, and whether the report is byte-identical to
# that of the first build. FLOOR defaults to bench/io_floor of the first
# build folder that has one. The problems are those of bench/inputs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pairs=51
floor=
while getopts n:f: opt; do
  case $opt in
    n) pairs=$OPTARG ;;
    f) floor=$OPTARG ;;
    *) echo "usage: $0 [-n PAIRS] [-f FLOOR] BUILD_DIR..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n PAIRS] [-f FLOOR] BUILD_DIR..." >&2; exit 2; }
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
if [ -z "$floor" ]; then
  for b in "${builds[@]}"; do
    if [ -x "$b/bench/io_floor" ]; then floor=$b/bench/io_floor; break; fi
  done
fi
[ -n "$floor" ] && [ -x "$floor" ] || { echo "$0: no io_floor found; build the bench preset or give -f" >&2; exit 2; }
floor=$(cd "$(dirname "$floor")" && pwd)/$(basename "$floor")

programs=(pot_const pot_multi pot_linear elastic2d)
declare -A folder=([pot_const]=potential_constant [pot_multi]=potential_constant
                   [pot_linear]=potential_linear [elastic2d]=elastostatics)
declare -A input=([pot_const]=pot_const.dat [pot_multi]=pot_multi.dat
                  [pot_linear]=pot_linear.dat [elastic2d]=elastic.dat)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/inputs/*.dat "$work"/
cd "$work"
printf 'pot_const.dat\nfloor.out\n' > names.floor
for p in "${programs[@]}"; do printf '%s\nout.txt\n' "${input[$p]}" > "names.$p"; done

# A build keeps its programs in bin/; builds of older commits kept each in its family's folder.
binary() {
  if [ -x "$1/bin/$2" ]; then echo "$1/bin/$2"; else echo "$1/${folder[$2]}/$2"; fi
}
for b in "${builds[@]}"; do
  for p in "${programs[@]}"; do
    [ -x "$(binary "$b" "$p")" ] || { echo "$0: missing $(binary "$b" "$p")" >&2; exit 2; }
  done
done

# Wall time of one run in microseconds, the process started and reaped by
# the shell alike for program and floor.
run_us() {
  local start=$EPOCHREALTIME
  "$1" < "$2" > /dev/null
  local stop=$EPOCHREALTIME
  echo $(( (${stop/./} - ${start/./}) ))
}

# The reports, kept to compare the builds; one warm-up run of each.
for i in "${!builds[@]}"; do
  for p in "${programs[@]}"; do
    "$(binary "${builds[$i]}" "$p")" < "names.$p" > /dev/null || { echo "$0: $p failed in ${builds[$i]}" >&2; exit 1; }
    cp out.txt "report.$i.$p"
  done
done
"$floor" < names.floor > /dev/null

for ((k = 1; k <= pairs; k++)); do
  for i in "${!builds[@]}"; do
    for p in "${programs[@]}"; do
      a=$(run_us "$(binary "${builds[$i]}" "$p")" "names.$p")
      f=$(run_us "$floor" names.floor)
      echo "$a $f" >> "times.$i.$p"
    done
  done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" < "$2" 2>&1 >/dev/null |
    awk '/Collected :/ {print $NF}'
}

floor_ir=$(instructions "$floor" names.floor)
echo "pairs: $pairs per program and build; floor: $floor"
echo
echo "| build | program | program ms | floor ms | ratio (median of pairs) | instructions | floor instructions | ratio | report |"
echo "|---|---|---|---|---|---|---|---|---|"
for i in "${!builds[@]}"; do
  for p in "${programs[@]}"; do
    t=times.$i.$p
    a_ms=$(awk '{print $1 / 1000}' "$t" | median)
    f_ms=$(awk '{print $2 / 1000}' "$t" | median)
    r=$(awk '{print $1 / $2}' "$t" | median)
    ir=$(instructions "$(binary "${builds[$i]}" "$p")" "names.$p")
    same=$(cmp -s "report.0.$p" "report.$i.$p" && echo same || echo DIFFERS)
    printf '| %s | %s | %.3f | %.3f | %.2f | %s | %s | %.2f | %s |\n' "$(basename "${builds[$i]}")" "$p" \
      "$a_ms" "$f_ms" "$r" "$ir" "$floor_ir" "$(awk -v a="$ir" -v b="$floor_ir" 'BEGIN {print a / b}')" "$same"
  done
done
