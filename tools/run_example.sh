#!/usr/bin/env bash
# Builds the four programs and runs each of them on every example in its
# folder of examples/ through the usual dialogue; the reports land in
# build/examples/<program>/<example>.out.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default -DBEM_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default
root=$PWD
out=build/examples
declare -A binary=(
  [pot_const]=potential_constant/pot_const
  [pot_multi]=potential_constant/pot_multi
  [pot_linear]=potential_linear/pot_linear
  [elastic2d]=elastostatics/elastic2d
)
# The descriptions of examples/prepare/ become input files first, run below
# with the others (bem_prepare is built when toml++ and muparser are there).
prepared=$out/prepared
rm -rf "$prepared"
if [ -x build/default/bem_prepare/bem_prepare ]; then
  for description in examples/prepare/*.toml; do
    program=$(sed -n 's/^program *= *"\([a-z_0-9]*\)".*/\1/p' "$description")
    mkdir -p "$prepared/$program"
    build/default/bem_prepare/bem_prepare "$description" -o "$prepared/$program/$(basename "${description%.toml}").dat"
  done
fi
for program in pot_const pot_multi pot_linear elastic2d; do
  mkdir -p "$out/$program"
  for example in examples/"$program"/*.dat examples/"$program"/*.inp "$prepared/$program"/*.dat; do
    [ -e "$example" ] || continue
    name=$(basename "${example%.*}")
    # Short fixed names: elastic2d takes at most 12 characters per name.
    work=$(mktemp -d)
    cp "$example" "$work/in.dat"
    status=0
    (cd "$work" && printf 'in.dat\nout.txt\n' | "$root/build/default/${binary[$program]}" >/dev/null) || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$program on $example failed (status $status)"
      rm -rf "$work"
      exit 1
    fi
    mv "$work/out.txt" "$out/$program/$name.out"
    rm -rf "$work"
    echo "== $program $example -> $out/$program/$name.out"
    cat "$out/$program/$name.out"
  done
done
