#!/usr/bin/env bash
# Checks every #include "folder/name.hpp" of the project against the
# layout's rules: dependencies point down only. Prints each include that
# points up or sideways and exits 1 if there is one.
#   libraries        cli/ (none), common/ (cli), geometry/ (none),
#                    problem_files/ (geometry), pictures/ (geometry),
#                    exact_kernels/ (common, cli)
#   program families potential_constant/, potential_linear/, elastostatics/:
#                    their own folder, common/, cli/
#   tools            bem_*/, verification/, fuzz/, bench/: libraries and
#                    families, not one another
#   tests/           anything
set -euo pipefail
cd "$(dirname "$0")/.."
libraries="cli common geometry problem_files pictures exact_kernels"
families="potential_constant potential_linear elastostatics"
allowed() {  # folder -> the folders it may include from
  case $1 in
    cli) echo "cli" ;;
    common) echo "common cli" ;;
    geometry) echo "geometry" ;;
    problem_files) echo "problem_files geometry" ;;
    pictures) echo "pictures geometry" ;;
    exact_kernels) echo "exact_kernels common cli" ;;
    potential_constant | potential_linear | elastostatics) echo "$1 common cli" ;;
    tests) echo "*" ;;
    *) echo "$1 $libraries $families" ;;
  esac
}
bad=0
while IFS= read -r file; do
  folder=${file%%/*}
  [ "$folder" = "$file" ] && continue
  rules=$(allowed "$folder")
  [ "$rules" = "*" ] && continue
  while IFS= read -r target; do
    [ -n "$target" ] || continue
    case " $rules " in
      *" $target "*) ;;
      *) echo "$file includes $target/: not allowed for $folder/"; bad=1 ;;
    esac
  done < <(sed -n 's@^#include "\([a-z_]*\)/.*"@\1@p' "$file")
  if grep -q '^#include "[^/]*"' "$file"; then
    echo "$file: an include not named through its folder"
    bad=1
  fi
done < <(git ls-files '*.cpp' '*.hpp')
[ $bad -eq 0 ] && echo "includes: every arrow points down"
exit $bad
