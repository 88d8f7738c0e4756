#!/usr/bin/env bash
# Builds the four programs and runs pot_const and pot_multi on the bundled
# examples through their usual dialogue; the reports land in build/examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default -DBEM_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default
out=build/examples
mkdir -p "$out"
run() {  # program example
  local program=$1 example=$2 name
  name=$(basename "$example" .dat)
  cp "$example" "$out/$name.dat"
  (cd "$out" && printf '%s\n%s\n' "$name.dat" "$name.out" | "../default/$3/$program" >/dev/null) || {
    echo "$program on $example failed (status $?)"; exit 1; }
  echo "== $program $example -> $out/$name.out"
  cat "$out/$name.out"
}
run pot_const examples/pot_const/plate.dat potential_constant
run pot_multi examples/pot_multi/annulus.dat potential_constant
