#!/usr/bin/env bash
# Installs from Debian's packages what a job needs and is missing:
#     tools/setup.sh [JOB]...    (no JOB: what the README's two commands need)
# The jobs are the functions job_NAME below; `tools/setup.sh --list` names
# them. As root it runs apt-get quietly and prints one line; as another user
# it prints the one apt-get line that is needed and stops, since installing
# packages needs root.
#
# A job asks for what it needs with need_command COMMAND PACKAGE or
# need_file FILE-OR-GLOB PACKAGE; a new job is one more function.
set -euo pipefail

missing=()
after=()  # what a job runs once its packages are in
run_after() {
  local step
  for step in ${after[@]+"${after[@]}"}; do "$(dirname "$0")/../$step"; done
}
need_command() {  # command package
  command -v "$1" >/dev/null 2>&1 || missing+=("$2")
}
need_file() {  # file-or-glob package
  compgen -G "$1" >/dev/null || missing+=("$2")
}

# The README's two commands, tools/run_example.sh and tools/run_tests.sh, ask
# for these two jobs; each asks for both, so that one apt line serves the two.
job_examples() {
  need_command g++ g++
  need_command cmake cmake
  need_command ninja ninja-build
  need_command help2man help2man
  # bem_prepare reads its descriptions with these.
  need_file /usr/include/toml++/toml.h libtomlplusplus-dev
  need_file /usr/include/muParser.h libmuparser-dev
  need_command pkg-config pkg-config  # finds muparser
}
# bem_prepare's reading of gmsh .geo and .msh files (bem_gmsh_reader): gmsh
# pulls in about 90 packages, so it is a job of its own, which CI and the
# package job ask for; without it the rest builds and tests as before.
job_gmsh() {
  need_file /usr/include/gmsh.h libgmsh-dev
  need_file /usr/include/seccomp.h libseccomp-dev
}
job_tests() {
  job_examples
  need_file /usr/include/gtest/gtest.h libgtest-dev
  need_command xmllint libxml2-utils
  job_python
  job_solve
}
# bem_solve's LU (LAPACKE over OpenBLAS, threaded) and hierarchical
# matrices (hmat-oss); its tests run with the suite.
job_solve() {
  need_file /usr/include/lapacke.h liblapacke-dev
  need_file "/usr/include/*/openblas-pthread/cblas.h" libopenblas-dev
  need_file /usr/include/hmat/hmat.h libhmat-oss-dev
}
# The Python module, built for Debian's python3 whatever python3 comes first
# on the PATH, its tests (pytest), its pictures (matplotlib) and its
# notebook (nbconvert with the python3 kernel).
job_python() {
  need_file /usr/bin/python3 python3
  need_file "/usr/include/python3*/Python.h" python3-dev
  need_file /usr/include/pybind11/pybind11.h pybind11-dev
  need_file /usr/lib/python3/dist-packages/numpy/__init__.py python3-numpy
  need_file /usr/lib/python3/dist-packages/pytest/__init__.py python3-pytest
  need_file /usr/lib/python3/dist-packages/matplotlib/__init__.py python3-matplotlib
  need_file /usr/bin/jupyter-nbconvert jupyter-nbconvert
  need_file /usr/lib/python3/dist-packages/ipykernel/__init__.py python3-ipykernel
}
job_lint() {
  need_command clang-format clang-format
  need_command clang-tidy clang-tidy
}
# What tools/check_install.sh needs beyond the build: CPack's Debian
# generator runs dpkg-shlibdeps and file, the check renders the man pages
# and runs lintian on every package.
job_package() {
  job_examples
  job_gmsh
  need_command dpkg-shlibdeps dpkg-dev
  need_command file file
  need_command man man-db
  need_command lintian lintian
}
job_memcheck() { need_command valgrind valgrind; }
job_fuzz() {
  need_command clang++ clang
  need_file "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" libclang-rt-14-dev
}
# The playground's page and browser tests: Debian's Emscripten and Chromium,
# node and npm; then muparser's source package and the npm packages, which
# playground/fetch_sources.sh fetches once the packages are in.
job_playground() {
  job_examples
  need_command emcmake emscripten
  need_command chromium chromium
  need_command node nodejs
  need_command npm npm
  need_command dpkg-source dpkg-dev
  after+=(playground/fetch_sources.sh)
}
job_bench() {
  job_examples
  need_file /usr/include/benchmark/benchmark.h libbenchmark-dev
  need_file "/usr/include/*/openblas*/cblas.h" libopenblas-dev
  need_command valgrind valgrind
}

known_jobs() { declare -F | sed -n 's/^declare -f job_//p' | tr '\n' ' ' | sed 's/ $//'; }

jobs=("$@")
if [ ${#jobs[@]} -eq 0 ]; then
  jobs=(examples tests)
elif [ "${jobs[0]}" = --list ]; then
  known_jobs
  echo
  exit 0
fi
for job in "${jobs[@]}"; do
  case $job in
    examples | tests) job_tests ;;
    *)
      if declare -F "job_$job" >/dev/null; then
        "job_$job"
      else
        echo "setup.sh: unknown job '$job' ($(known_jobs | sed 's/ /, /g'))" >&2
        exit 64
      fi ;;
  esac
done

if [ ${#missing[@]} -eq 0 ]; then
  run_after
  exit 0
fi
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup.sh: these Debian packages are missing and installing them needs root:" >&2
  echo "    apt-get update && $line" >&2
  echo "Run that line as root (or tools/setup.sh ${jobs[*]} as root), then run this command again as yourself." >&2
  exit 1
fi

# apt's own output goes to a log, shown only when apt fails; another
# install running on the machine is waited for.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { apt-get update -q && DEBIAN_FRONTEND=noninteractive $line -q -o DPkg::Lock::Timeout=600; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "setup.sh: apt-get failed (its last lines above): $line" >&2
  exit 1
fi
count=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' "$log" | head -n 1)
download=$(sed -n 's/^Need to get \([0-9.,]* [kMG]*B\).*/, \1 downloaded/p' "$log" | head -n 1)
echo "setup.sh: installed ${missing[*]} for ${jobs[*]} (${count:-0} packages with their dependencies$download)"
run_after
