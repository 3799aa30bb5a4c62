#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file in src/
# with the test build's compile commands, and fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DBUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Generated sources and headers (Qt's moc) must exist before they are read.
cmake --build "$build" --parallel "$(nproc)" >/dev/null

log=$build/clang-tidy.log
status=0
# The page's binding and its stand-in for the workbook are built by em++
# alone, against emscripten's headers.
sources() {
    find src -name '*.cpp' -not -path src/web/Veza.cpp -not -path src/izvoz/XlsxBezBiblioteke.cpp "$@"
}
sources -print0 | sort -z |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet >"$log" 2>&1 || status=$?
# clang-tidy counts the warnings it hid in Qt's and the system's headers.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
findings=$(grep -c -E ': (warning|error): ' "$log" || true)
files=$(sources | wc -l)
echo "clang-tidy: $findings findings in $files source files"
if ((status != 0 || findings != 0)); then
    exit 1
fi
