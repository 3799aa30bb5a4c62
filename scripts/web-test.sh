#!/usr/bin/env bash
# Builds the page (scripts/web.sh) and the native programs it is compared
# with, then runs the page's tests: its WebAssembly core under node against
# the command line, byte for byte, and its speed against the native build;
# then the page itself in Debian's chromium, headless, driven by
# puppeteer-core.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh

jobs=$(nproc)
jobs=$((jobs > 8 ? 8 : jobs))
native=build/web-native
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$native" --target aritmetika merenje_racuna --parallel "$jobs"

programi=$native/web-programi.json
ARITMETIKA=$(node -p "require('./$programi').aritmetika")
MERENJE_RACUNA=$(node -p "require('./$programi').merenje")
STRANICA=build/web/index.html
CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
export ARITMETIKA MERENJE_RACUNA STRANICA CHROMIUM

node --test web/tests/*.test.mjs
# Alone, so that no test shares the machine while it is timed; it prints the
# ratio and asserts nothing.
node web/bench/brzina.mjs
