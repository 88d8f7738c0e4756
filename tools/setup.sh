#!/usr/bin/env bash
# Installs what the build needs from Debian's packages when it is missing:
# a C++ compiler, CMake, make and GoogleTest, xmllint for the tests that
# read bem_plot's SVG and VTK files, and toml++, muparser and gmsh for bem_prepare.
set -euo pipefail

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v make >/dev/null 2>&1 || missing+=(make)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
command -v xmllint >/dev/null 2>&1 || missing+=(libxml2-utils)
# bem_prepare: the description reader, the formulas, the gmsh geometry files.
[ -f /usr/include/toml++/toml.h ] || missing+=(libtomlplusplus-dev)
[ -f /usr/include/muParser.h ] || missing+=(libmuparser-dev)
[ -f /usr/include/gmsh.h ] || missing+=(libgmsh-dev)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
if [ -n "${NEED_VALGRIND:-}" ]; then command -v valgrind >/dev/null 2>&1 || missing+=(valgrind); fi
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
