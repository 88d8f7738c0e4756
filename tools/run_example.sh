#!/usr/bin/env bash
# Builds the programs (release build, no tests) and runs each of them on
# every example in its folder of examples/; the reports land in
# build/examples/<program>/<example>.out and a line per run is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/check_clone_owner.sh run_example.sh
tools/setup.sh examples
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin=$PWD/build/release/bin
out=build/examples
# The descriptions of examples/prepare/ become input files first, run below
# with the others (bem_prepare is built when toml++ and muparser are there).
prepared=$out/prepared
rm -rf "$prepared"
if [ -x "$bin/bem_prepare" ]; then
  for description in examples/prepare/*.toml; do
    if grep -q '^geometry *=' "$description" && [ ! -x build/release/libexec/bem2d/bem_gmsh_reader ]; then
      echo "$description: not prepared, it reads a gmsh file (tools/setup.sh gmsh installs gmsh)"
      continue
    fi
    program=$(sed -n 's/^program *= *"\([a-z_0-9]*\)".*/\1/p' "$description")
    mkdir -p "$prepared/$program"
    "$bin/bem_prepare" "$description" -o "$prepared/$program/$(basename "${description%.toml}").dat"
  done
fi
runs=0
for program in pot_const pot_multi pot_linear elastic2d; do
  mkdir -p "$out/$program"
  for example in examples/"$program"/*.dat examples/"$program"/*.inp "$prepared/$program"/*.dat; do
    [ -e "$example" ] || continue
    name=$(basename "${example%.*}")
    report=$out/$program/$name.out
    status=0
    "$bin/$program" "$example" "$report" >/dev/null || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$program $example: exit status $status"
      exit 1
    fi
    printf '%-10s %-40s -> %s (%d lines)\n' "$program" "$example" "$report" "$(wc -l < "$report")"
    runs=$((runs + 1))
  done
done
echo "examples: $runs runs, all exit status 0; reports in $out/"
