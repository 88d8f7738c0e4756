#!/usr/bin/env bash
# Installs what the build needs from Debian's packages when it is missing:
# a C++ compiler, CMake, make and GoogleTest, and xmllint for the tests that
# read bem_plot's SVG and VTK files.
set -euo pipefail

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v make >/dev/null 2>&1 || missing+=(make)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
command -v xmllint >/dev/null 2>&1 || missing+=(libxml2-utils)
if [ -n "${NEED_VALGRIND:-}" ]; then command -v valgrind >/dev/null 2>&1 || missing+=(valgrind); fi
# The benchmarks (bench/): Google Benchmark, OpenBLAS for sgesv, callgrind.
if [ -n "${NEED_BENCH:-}" ]; then
  [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
  compgen -G "/usr/lib/*/libopenblas.so" >/dev/null || missing+=(libopenblas-dev)
  command -v valgrind >/dev/null 2>&1 || missing+=(valgrind)
fi
if [ -n "${NEED_CLANG:-}" ]; then
  command -v clang++ >/dev/null 2>&1 || missing+=(clang)
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null || missing+=(libclang-rt-14-dev)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
