#!/usr/bin/env bash
# tests/install/check_installed_documents.sh BUILD_DIR: installs the build
# into a scratch prefix and checks that every link of the installed
# documents names an installed file and that the section-5 pages are there.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for page in bem2d-input bem_prepare; do
  [ -f "$prefix/share/man/man5/$page.5.gz" ] || { echo "no page $page(5) installed"; exit 1; }
done
"$source_dir/tools/check_doc_links.sh" "$prefix/share/doc/bem2d"
