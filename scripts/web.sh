#!/usr/bin/env bash
# Builds the page into build/web/: index.html, its style sheet, its script
# (TypeScript compiled by tsc), its catalogue of translations (prevodi.js,
# from translations/*.ts) and the program's core as WebAssembly inside
# one script (em++ -O3 -fwasm-exceptions, embind). The folder works from any
# web server and opened as a file. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-web.sh

jobs=$(nproc)
jobs=$((jobs > 8 ? 8 : jobs))
# Debian's emscripten finds its optimizer's parser, node-acorn, here.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_WINDOW=OFF -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/web-wasm --target aritmetika_jezgro --parallel "$jobs"

# The page's tools, exactly as the lock file names them.
if [[ ! -f web/node_modules/.package-lock.json ||
      web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

out=build/web
rm -rf "$out"
mkdir -p "$out"
web/node_modules/.bin/tsc -p web
# The translations the page speaks, from the same files as the window.
node web/alati/katalog.mjs "$out/prevodi.js"
cp web/index.html web/stil.css "$out/"
cp build/web-wasm/src/web/aritmetika_jezgro.js "$out/"
echo "The page: $out/index.html ($(du -cb "$out"/* | tail -1 | cut -f1) bytes)"
