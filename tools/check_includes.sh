#!/usr/bin/env bash
# Checks every #include of the project against the layout's rules:
# dependencies point down only, and what the four programs are built from
# uses nothing beyond the C++ standard library. Prints each include that
# breaks a rule and exits 1 if there is one.
#   libraries        cli/ (none), common/ (cli), geometry/ (none),
#                    diagnosis/ (common, cli, geometry),
#                    problem_files/ (geometry), pictures/ (geometry),
#                    exact_kernels/ (common, cli)
#   program families potential_constant/, potential_linear/, elastostatics/:
#                    their own folder, common/, cli/, geometry/, diagnosis/
#   tools            bem_*/, verification/, bench/: libraries and
#                    families, not one another; except the stage libraries
#                    of two tools that others run: bem_prepare's (read by
#                    bem_solve) and bem_solve's (run by verification/, bench/)
#   bindings         python/, playground/: libraries, families and the
#                    tools' stage libraries (they add no numerics)
#   fuzz/            libraries, families and the tools' stages (bem_prepare/,
#                    bem_field/, bem_plot/): its targets test them
#   tests/           anything
# The families and the four libraries they use include, of <...> headers,
# only the C++ standard library's; cli/ also asks the system whether a
# stream is a terminal (<unistd.h>).
set -euo pipefail
cd "$(dirname "$0")/.."
libraries="cli common geometry diagnosis problem_files pictures exact_kernels"
families="potential_constant potential_linear elastostatics"
allowed() {  # folder -> the folders it may include from
  case $1 in
    cli) echo "cli" ;;
    common) echo "common cli" ;;
    geometry) echo "geometry" ;;
    diagnosis) echo "diagnosis common cli geometry" ;;
    problem_files) echo "problem_files geometry" ;;
    pictures) echo "pictures geometry" ;;
    exact_kernels) echo "exact_kernels common cli" ;;
    potential_constant | potential_linear | elastostatics) echo "$1 common cli geometry diagnosis" ;;
    tests) echo "*" ;;
    bem_solve) echo "$1 $libraries $families bem_prepare" ;;
    verification | bench) echo "$1 $libraries $families bem_solve" ;;
    # The fuzz targets are tests of the programs and of the tools' stages.
    fuzz) echo "fuzz $libraries $families bem_prepare bem_field bem_plot" ;;
    python | playground) echo "$1 $libraries $families bem_field bem_prepare bem_solve" ;;
    *) echo "$1 $libraries $families" ;;
  esac
}
# The headers of the C++ standard library (C++20), the C ones by their <c...> names.
standard="algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg cstddef
cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string string_view
syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
variant vector version"
standard_only() {  # folder -> whether its <...> includes must be standard ones
  case " $families cli common geometry diagnosis " in
    *" $1 "*) return 0 ;;
    *) return 1 ;;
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
  if standard_only "$folder"; then
    while IFS= read -r header; do
      [ -n "$header" ] || continue
      [ "$folder/$header" = "cli/unistd.h" ] && continue
      case " $(echo $standard) " in
        *" $header "*) ;;
        *) echo "$file includes <$header>: beyond the C++ standard library, which is all the programs use"; bad=1 ;;
      esac
    done < <(sed -n 's@^#include <\(.*\)>.*@\1@p' "$file")
  fi
done < <(git ls-files '*.cpp' '*.hpp')
[ $bad -eq 0 ] && echo "includes: every arrow points down, and the programs use only the standard library"
exit $bad
