#!/usr/bin/env bash
# examples/bem_solve/refine_prepare.sh BIN_DIR [OUT_DIR [NAME]]
# Refines each description of examples/prepare/ (every element count times
# k, every element length divided by k, every grading ratio r taken to
# r^(1/k), so that the graded pieces keep their spread; k = 1, 2, 4, ...)
# and solves it
# with bem_solve until the interior results stop changing at 6 significant
# digits: the largest change from k/2 to k, over every interior value,
# below 5e-7 of the largest value. Prints one line a level and keeps the
# finest description solved in OUT_DIR (default examples/bem_solve/refined).
# NAME: that description only; KS (environment): the factors k to try.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
out=${2:-$here/refined}
only=${3:-}
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The interior rows of a report: every number after the two coordinates.
interior() { awk '/Interior/ && !/Coordinates/ && !/Number/ {on = 1} on && /^\(/ {gsub(/[(),]/, " "); for (i = 3; i <= NF; i++) print $i}' "$1"; }
for description in "$here"/../prepare/*.toml; do
  name=$(basename "$description" .toml)
  [ -z "$only" ] || [ "$only" = "$name" ] || continue
  # The slot's elements come from its gmsh file, which no count here refines.
  grep -q '^geometry *=' "$description" && { echo "$name: its elements come from a gmsh file; not refined"; continue; }
  previous=""
  for k in ${KS:-1 2 4 8 16 32 64 128}; do
    { echo "# examples/prepare/$name.toml refined by examples/bem_solve/refine_prepare.sh: k = $k (element"
      echo "# counts times k, element lengths over k, grading ratios to the power 1/k)."
      sed -E -e "s/^(elements *= *)([0-9]+)/echo \"\1\$((\2 * $k))\"/e" \
           -e "s/^(element_length *= *)([0-9.eE+-]+)/\1\2e0 \/ $k/" "$description" |
      awk -v k=$k '/^element_length/ {split($0, a, "= *"); split(a[2], b, " / "); printf "element_length = %.6g\n", b[1] / b[2]; next}
                   /^ratio *=/ {split($0, a, "= *"); printf "ratio = %.9g\n", exp(log(a[2]) / k); next} {print}'
    } > "$scratch/$name.toml"
    # The description may name a file beside it (a gmsh geometry).
    cp "$here"/../prepare/*.geo "$scratch/" 2>/dev/null || true
    if ! "$bin/bem_solve" -q "$scratch/$name.toml" "$scratch/$name.out" 2>"$scratch/err"; then
      echo "$name k=$k: $(cat "$scratch/err")"
      break
    fi
    n=$(awk '/Number of Boundary Elements/ {print $NF; exit}' "$scratch/$name.out")
    cp "$scratch/$name.toml" "$out/$name.toml"
    interior "$scratch/$name.out" > "$scratch/now"
    if [ -n "$previous" ]; then
      change=$(paste "$scratch/before" "$scratch/now" | awk '{d = $1 - $2; if (d < 0) d = -d; if (d > m) m = d;
                 a = $2 < 0 ? -$2 : $2; if (a > s) s = a} END {printf "%.2e", m / s}')
      echo "$name k=$k N=$n largest change $change"
      if awk -v c="$change" 'BEGIN {exit !(c < 5e-7)}'; then break; fi
    else
      echo "$name k=$k N=$n"
    fi
    cp "$scratch/now" "$scratch/before"
    previous=$k
  done
done
