#!/usr/bin/env bash
# Installs the default build into a scratch prefix and runs an installed
# program on an installed example; renders every installed man page; then
# builds the Debian packages from a release build, unpacks them and runs a
# program from them. A step that fails stops the script with status 1 and
# names the step, after the last lines of its output.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/check_clone_owner.sh check_install.sh
tools/setup.sh tests package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {  # message
  echo "install check failed: $1" >&2
  exit 1
}
step() {  # "what the step does" command...: the command's output is shown only when it fails
  local what=$1 status=0
  shift
  "$@" >"$scratch/step.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 25 "$scratch/step.log" >&2
    fail "$what (exit status $status; its last lines above)"
  fi
}

step "configuring the default build" cmake --preset default
step "building the default build" cmake --build --preset default
prefix=$scratch/prefix
step "installing the default build into a scratch prefix" cmake --install build/default --prefix "$prefix"
docs=$prefix/share/doc/bem2d
programs=(pot_const pot_multi pot_linear elastic2d bem_plot bem_field bem_verify bem_prepare)
[ ! -x build/default/bin/bem_solve ] || programs+=(bem_solve)
for program in "${programs[@]}"; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not in the installed bin/"
  page=$(compgen -G "$prefix/share/man/man1/$program.1*" | head -n 1 || true)
  [ -n "$page" ] || fail "no man page for $program in the installed share/man/man1/"
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "EXIT STATUS\|Exit status" ||
    fail "the man page of $program does not render or has no exit statuses"
done
(cd "$scratch" && "$prefix/bin/pot_const" "$docs/examples/pot_const/plate.dat" plate.out) >"$scratch/step.log" 2>&1 ||
  fail "the installed pot_const refused the installed example plate.dat"
grep -q "Interior Points" "$scratch/plate.out" || fail "the installed pot_const wrote no report"
for page in bem2d-input bem_prepare; do
  MANWIDTH=80 man -l "$prefix/share/man/man5/$page.5.gz" 2>/dev/null | grep -q "SEE ALSO" ||
    fail "the section-5 page $page(5) is not installed or does not render"
done
step "checking that every link of the installed documents names an installed file" \
  tools/check_doc_links.sh "$docs"
echo "install: programs, man pages, documents and examples in place; pot_const ran on an installed example"

step "configuring the release build" cmake --preset release
step "building the release build" cmake --build --preset release
rm -f build/release/*.deb
step "making the Debian packages (cpack -G DEB in build/release)" bash -c "cd build/release && cpack -G DEB"
mapfile -t debs < <(compgen -G "build/release/*.deb" || true)
[ ${#debs[@]} -gt 0 ] || fail "cpack -G DEB made no package in build/release/"
compgen -G "build/release/bem2d_*.deb" >/dev/null || fail "cpack -G DEB made no bem2d_*.deb"
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$scratch/deb" || fail "dpkg-deb cannot unpack $deb"
done
(cd "$scratch" && "$scratch/deb/usr/bin/elastic2d" "$scratch/deb/usr/share/doc/bem2d/examples/elastic2d/thick_tube.inp" \
  tube.out) >"$scratch/step.log" 2>&1 || fail "elastic2d from the package refused the packaged example thick_tube.inp"
grep -q "Results" "$scratch/tube.out" || fail "elastic2d from the package wrote no report"
# bem2d-gmsh's reader, found by bem2d's bem_prepare in the prefix beside it.
if compgen -G "build/release/bem2d-gmsh_*.deb" >/dev/null; then
  (cd "$scratch" && "$scratch/deb/usr/bin/bem_prepare" "$scratch/deb/usr/share/doc/bem2d/examples/prepare/slot.toml" \
    -o slot.dat) >"$scratch/step.log" 2>&1 || fail "bem_prepare from the packages refused the packaged slot.toml"
fi
for deb in "${debs[@]}"; do
  # Errors and warnings fail; the informational tags are explained in cmake/README.md.
  step "lintian on $(basename "$deb") (errors and warnings)" lintian --pedantic --fail-on error,warning "$deb"
  echo "package: $(basename "$deb"): lintian reports no error and no warning"
done
# The main package stays light: the heavy libraries go with the packages of their own.
heavy=$(dpkg-deb -f build/release/bem2d_*.deb Depends | grep -oE 'lib(gmsh|hmat|lapack|openblas|blas)[^ ,]*|python3[^ ,]*' || true)
[ -z "$heavy" ] || fail "bem2d depends on $(echo $heavy | tr ' ' ','), which belongs in a package of its own"
for deb in "${debs[@]}"; do
  echo "package: $(basename "$deb"), depends on: $(dpkg-deb -f "$deb" Depends)"
done
