#!/usr/bin/env bash
# Installs from Debian's packages what a job needs and is missing:
#     tools/setup.sh [JOB]...    JOB: examples, tests (the default), lint,
#                                package, memcheck, fuzz, bench
# As root it runs apt-get; as another user it prints the one apt-get line
# that is needed and stops, since installing packages needs root.
set -euo pipefail
jobs=("$@")
[ ${#jobs[@]} -gt 0 ] || jobs=(tests)

missing=()
need_command() {  # command package
  command -v "$1" >/dev/null 2>&1 || missing+=("$2")
}
need_file() {  # file-or-glob package
  compgen -G "$1" >/dev/null || missing+=("$2")
}
examples() {
  need_command g++ g++
  need_command cmake cmake
  need_command ninja ninja-build
  need_command help2man help2man
  # bem_prepare reads its descriptions with these.
  need_file /usr/include/toml++/toml.h libtomlplusplus-dev
  need_file /usr/include/muParser.h libmuparser-dev
  need_file /usr/include/gmsh.h libgmsh-dev
  need_command pkg-config pkg-config  # finds muparser
}
for job in "${jobs[@]}"; do
  case $job in
    examples) examples ;;
    tests)
      examples
      need_file /usr/include/gtest/gtest.h libgtest-dev
      need_command xmllint libxml2-utils ;;
    lint)
      need_command clang-format clang-format
      need_command clang-tidy clang-tidy ;;
    package)
      examples
      need_command dpkg-shlibdeps dpkg-dev
      need_command man man-db ;;
    memcheck) need_command valgrind valgrind ;;
    fuzz)
      need_command clang++ clang
      need_file "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" libclang-rt-14-dev ;;
    bench)
      examples
      need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
      need_file "/usr/include/*/openblas*/cblas.h" libopenblas-dev
      need_command valgrind valgrind ;;
    *) echo "setup.sh: unknown job '$job' (examples, tests, lint, package, memcheck, fuzz, bench)" >&2; exit 64 ;;
  esac
done

[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup.sh: these Debian packages are missing and installing them needs root:" >&2
  echo "    $line" >&2
  echo "Run that line as root (after apt-get update), then run this command again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -q
DEBIAN_FRONTEND=noninteractive $line -q
