#!/usr/bin/env bash
# The code as a reviewer checks it: every C++ file formatted by the
# committed .clang-format, and clang-tidy clean with the committed
# .clang-tidy on every file of the default build. Status 1 on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh tests lint
status=0
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/bem_format.$$; then
  grep -E "error:" /tmp/bem_format.$$ | head -20 || true
  echo "lint: files not formatted as .clang-format says (clang-format -i FILE fixes them)"
  status=1
else
  echo "lint: ${#sources[@]} files formatted"
fi
rm -f /tmp/bem_format.$$
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
# Only the files of this build: the fuzz targets need clang's fuzzer build,
# the benchmarks the bench preset.
mapfile -t units < <(git ls-files '*.cpp' | grep -v -E '^(fuzz|bench)/')
if ! run-clang-tidy -p build/default -quiet "${units[@]/#/$PWD/}" >/tmp/bem_tidy.$$ 2>&1; then
  grep -E "(warning|error): " /tmp/bem_tidy.$$ | sed 's/\x1b\[[0-9;]*m//g' | head -40 || true
  echo "lint: clang-tidy findings"
  status=1
else
  echo "lint: clang-tidy clean on ${#units[@]} files"
fi
rm -f /tmp/bem_tidy.$$
exit $status
