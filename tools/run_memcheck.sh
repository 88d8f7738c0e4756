#!/usr/bin/env bash
# Runs each program once under valgrind's memcheck on an example, through
# the usual dialogue; any invalid read or write, or an uninitialised value
# used in a branch, fails the run. Uses the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh memcheck
cmake --preset default >/dev/null
cmake --build --preset default --target pot_const pot_multi pot_linear elastic2d >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # program-path example
  local program=$1 example=$2
  cp "$example" "$work/in.dat"
  rm -f "$work/out.txt"
  if (cd "$work" && printf 'in.dat\nout.txt\n' |
      valgrind --tool=memcheck --error-exitcode=99 --leak-check=no --track-origins=yes -q \
        "$program" >/dev/null 2>"$work/valgrind.txt"); then
    echo "memcheck clean: $(basename "$program") on $example"
  else
    echo "memcheck FAILED: $(basename "$program") on $example"
    cat "$work/valgrind.txt"
    failed=1
  fi
}
check "$PWD/build/default/bin/pot_const" examples/pot_const/plate.dat
check "$PWD/build/default/bin/pot_multi" examples/pot_multi/annulus.dat
check "$PWD/build/default/bin/pot_linear" examples/pot_linear/corner_mixed.dat
check "$PWD/build/default/bin/elastic2d" examples/elastic2d/thick_tube.inp
exit $failed
