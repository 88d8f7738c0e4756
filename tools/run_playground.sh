#!/usr/bin/env bash
# Builds the playground (the suite's stages as WebAssembly on a static page)
# into build/playground/site and serves it on 127.0.0.1, printing the
# address; Ctrl+C stops the server.
#     tools/run_playground.sh [PORT]      (default 8026; 0: any free port)
# The page needs no server of its own: any static file server will do, and
# once loaded it works offline.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh playground
site=build/playground/site
playground/build_page.sh "$site"
exec node playground/serve.mjs "$site" "${1:-8026}"
