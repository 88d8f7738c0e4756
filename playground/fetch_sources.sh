#!/usr/bin/env bash
# What the playground's build needs beyond Debian's packages, fetched once
# by `tools/setup.sh playground`:
#   - muparser's Debian source package (the binary package holds only the
#     native library), into playground/.sources, with apt-get source under
#     an apt configuration of its own: its sources list (the machine's
#     Debian sources as deb-src), its own lists and cache folders; the
#     machine's apt set-up is not touched;
#   - the npm packages of package-lock.json, into playground/node_modules
#     (npm ci: the locked versions, nothing else).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sources=$here/.sources

if ! compgen -G "$sources/muparser-*/CMakeLists.txt" >/dev/null; then
  apt=$sources/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  # The machine's Debian sources, the same archives and keys, for sources.
  : >"$apt/parts/debian-src.sources"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >>"$apt/parts/debian-src.sources" && echo >>"$apt/parts/debian-src.sources"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/parts/debian-src.list"
  fi
  cat >"$apt/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/parts";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
CONF
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! (export APT_CONFIG=$apt/apt.conf; apt-get update -q && cd "$sources" && apt-get source -q muparser) >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "fetch_sources.sh: apt-get source muparser failed" >&2
    exit 1
  fi
  echo "playground: $(basename "$(compgen -G "$sources/muparser-*/CMakeLists.txt" | head -n 1 | xargs dirname)") fetched as Debian's source package"
fi

lock=$here/package-lock.json
stamp=$here/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ "$lock" -nt "$stamp" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  echo "playground: npm packages installed from package-lock.json"
fi
