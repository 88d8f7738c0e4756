#!/usr/bin/env bash
# Installs the default build into a scratch prefix and runs an installed
# program on an installed example; renders every installed man page; then
# builds the Debian package from a release build, unpacks it and runs a
# program from it. Any step that fails stops the script with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh tests package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
cmake --install build/default --prefix "$scratch/prefix" >/dev/null
prefix=$scratch/prefix
docs=$prefix/share/doc/bem2d
for program in pot_const pot_multi pot_linear elastic2d bem_plot bem_field bem_verify; do
  [ -x "$prefix/bin/$program" ] || { echo "install: $program is not in bin/"; exit 1; }
  page=$prefix/share/man/man1/$program.1
  [ -f "$page" ] || { echo "install: no man page for $program"; exit 1; }
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "EXIT STATUS\|Exit status" ||
    { echo "install: the man page of $program does not render"; exit 1; }
done
(cd "$scratch" && "$prefix/bin/pot_const" "$docs/examples/pot_const/plate.dat" plate.out)
grep -q "Interior Points" "$scratch/plate.out" || { echo "install: the installed pot_const wrote no report"; exit 1; }
echo "install: programs, man pages and examples in place; pot_const ran on an installed example"

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
(cd build/release && cpack -G DEB >/dev/null 2>&1)
deb=$(ls build/release/bem2d_*.deb)
dpkg-deb -x "$deb" "$scratch/deb"
(cd "$scratch" && "$scratch/deb/usr/bin/elastic2d" "$scratch/deb/usr/share/doc/bem2d/examples/elastic2d/thick_tube.inp" \
  tube.out)
grep -q "Results" "$scratch/tube.out" || { echo "package: elastic2d from the package wrote no report"; exit 1; }
echo "package: $(basename "$deb"), depends on: $(dpkg-deb -f "$deb" Depends)"
