#!/usr/bin/env bash
# Builds the playground into SITE (static files): muparser from Debian's
# source package for WebAssembly (once), the module from the project's own
# stage libraries with the wasm preset, then the page bundled by esbuild.
#     playground/build_page.sh SITE
# What it needs comes from `tools/setup.sh playground`; without it the
# script says so and exits 77 (a skipped test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:?usage: playground/build_page.sh SITE}
case $site in /*) ;; *) site=$PWD/$site ;; esac
cd "$root"

missing=()
command -v emcmake >/dev/null || missing+=("Emscripten (emcmake)")
command -v node >/dev/null || missing+=("node")
[ -x playground/node_modules/.bin/esbuild ] || missing+=("the npm packages (playground/node_modules)")
muparser=$(compgen -G "playground/.sources/muparser-*/CMakeLists.txt" | head -n 1 || true)
[ -n "$muparser" ] || missing+=("muparser's source (playground/.sources)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "build_page.sh: missing $(IFS=,; echo "${missing[*]}"); run tools/setup.sh playground" >&2
  exit 77
fi

# Debian's Emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
deps=$root/build/wasm-deps
if [ ! -f "$deps/lib/libmuparser.a" ]; then
  emcmake cmake -S "$(dirname "$muparser")" -B "$deps/muparser-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DENABLE_OPENMP=OFF -DENABLE_SAMPLES=OFF -DCMAKE_CXX_FLAGS=-fexceptions \
    -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$deps/muparser-build" -j8 >/dev/null
  cmake --install "$deps/muparser-build" >/dev/null
fi
# toml++ is header-only: its folder alone, not all of /usr/include.
mkdir -p "$deps/toml"
ln -sfn /usr/include/toml++ "$deps/toml/toml++"

cmake --preset wasm >/dev/null
cmake --build --preset wasm -j8 >build/wasm/build_page.log 2>&1 || { cat build/wasm/build_page.log >&2; exit 1; }
node playground/bundle.mjs --module build/wasm/playground --out "$site"
