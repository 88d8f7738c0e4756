#!/usr/bin/env bash
# Every program of two builds on the same inputs; any difference in the
# report, the console text, the error text or the exit status is printed.
#
#   bench/compare_reports.sh [-r RANDOM] BUILD_A BUILD_B
#
# The inputs: the examples, the tests' input files, the conformance samples
# beside the project, the problems of bench/inputs, and RANDOM (default 200)
# random problems per program: star-shaped polygons of random size up to
# the capacity, random conditions and interior points, a hole for pot_multi
# and elastic2d in every second one. Every program runs on every input, so
# the refusals of inputs meant for another program are compared as well.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
random=200
while getopts r: opt; do
  case $opt in
    r) random=$OPTARG ;;
    *) echo "usage: $0 [-r RANDOM] BUILD_A BUILD_B" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || { echo "usage: $0 [-r RANDOM] BUILD_A BUILD_B" >&2; exit 2; }
a=$(cd "$1" && pwd)
b=$(cd "$2" && pwd)
declare -A folder=([pot_const]=potential_constant [pot_multi]=potential_constant
                   [pot_linear]=potential_linear [elastic2d]=elastostatics)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"
n=0
for f in "$root"/examples/*/*.dat "$root"/examples/*/*.inp "$root"/bench/inputs/*.dat \
         "$root"/tests/conformance/*.inp $(find "$root/tests" -name '*.dat' -o -name '*.inp'); do
  [ -f "$f" ] || continue
  n=$((n + 1)); cp "$f" "$work/in/file$n.dat"
done

# Random problems, one file per program and seed.
for ((s = 1; s <= random; s++)); do
  awk -v seed="$s" -v dir="$work/in" 'BEGIN {
    srand(seed); pi = atan2(0, -1)
    # pot_const and pot_multi: constant elements, optionally a hole.
    hole = (seed % 2 == 0)
    n1 = 3 + int(rand() * (hole ? 60 : 98)); n2 = hole ? 3 + int(rand() * (100 - n1 - 3)) : 0
    l = int(rand() * 21)
    for (p = 0; p < 2; p++) {
      f = dir "/r" seed (p ? "m" : "c") ".dat"
      print "random " seed > f
      if (p) print n1 + n2, l, (hole ? 2 : 1) > f; else print n1, l > f
      if (p) { print n1 > f; if (hole) print n1 + n2 > f }
      srand(seed * 7 + p)
      for (i = 0; i < n1; i++) { t = 2 * pi * i / n1; r = 2 + rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
      for (i = 0; i < n2; i++) { t = -2 * pi * i / n2; r = 0.5 + 0.3 * rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
      for (i = 0; i < n1 + n2; i++) printf "%d %.6g\n", (rand() < 0.6 ? 0 : 1), 4 * rand() - 2 > f
      for (i = 0; i < l; i++) { t = 2 * pi * rand(); r = 0.9 + 0.9 * rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
      close(f)
    }
    # pot_linear: one polygon, linear elements, a code per element end.
    n = 3 + int(rand() * 78); l = int(rand() * 21); f = dir "/r" seed "l.dat"
    print "random " seed > f; print n, l > f
    for (i = 0; i < n; i++) { t = 2 * pi * i / n; r = 2 + rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
    for (i = 0; i < n; i++) printf "%d %.6g %d %.6g\n", (rand() < 0.6 ? 0 : 1), 4 * rand() - 2, (rand() < 0.6 ? 0 : 1), 4 * rand() - 2 > f
    for (i = 0; i < l; i++) { t = 2 * pi * rand(); r = 1.5 * rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
    close(f)
    # elastic2d: up to 50 elements, optionally a hole.
    n1 = 3 + int(rand() * (hole ? 30 : 48)); n2 = hole ? 3 + int(rand() * (50 - n1 - 3)) : 0
    l = int(rand() * 21); f = dir "/r" seed "e.dat"
    print "random " seed > f; print n1 + n2, l, (hole ? 2 : 1) > f
    print n1, n1 + n2, 0, 0, 0 > f; printf "%.6g %.6g\n", 50 + 100 * rand(), 0.45 * rand() > f
    for (i = 0; i < n1; i++) { t = 2 * pi * i / n1; r = 2 + rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
    for (i = 0; i < n2; i++) { t = -2 * pi * i / n2; r = 0.5 + 0.3 * rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
    for (i = 0; i < n1 + n2; i++) printf "%d %.6g %d %.6g\n", (rand() < 0.7 ? 0 : 1), 0.01 * rand(), (rand() < 0.7 ? 0 : 1), 0.01 * rand() > f
    for (i = 0; i < l; i++) { t = 2 * pi * rand(); r = 0.9 + 0.9 * rand(); printf "%.6g %.6g\n", r * cos(t), r * sin(t) > f }
    close(f)
  }'
done

cd "$work"
runs=0
differ=0
declare -A status
for f in in/*.dat; do
  for p in pot_const pot_multi pot_linear elastic2d; do
    for side in a b; do
      build=$a; [ $side = b ] && build=$b
      rm -f out.txt; cp "$f" in.dat
      set +e
      program=$build/bin/$p  # older builds kept each program in its family's folder
      [ -x "$program" ] || program=$build/${folder[$p]}/$p
      printf 'in.dat\nout.txt\n' | "$program" > "console.$side" 2> "errors.$side"
      echo $? > "status.$side"
      set -e
      if [ -f out.txt ]; then mv out.txt "report.$side"; else : > "report.$side"; fi
    done
    runs=$((runs + 1))
    st=$(cat status.a); status[$st]=$(( ${status[$st]:-0} + 1 ))
    for part in report console errors status; do
      if ! cmp -s "$part.a" "$part.b"; then
        differ=$((differ + 1)); echo "DIFFERS: $p on $(basename "$f") ($part)"
      fi
    done
  done
done
printf '%d runs, %d differences; exit statuses:' "$runs" "$differ"
for st in "${!status[@]}"; do printf ' %s: %d' "$st" "${status[$st]}"; done
echo
[ "$differ" -eq 0 ]
