#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and one under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors in both. Then it builds the fuzz targets with clang and
# replays their seeds. Each build keeps ctest's report (ctest-junit.xml), and
# the tests that did not run are listed with their reasons at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DBUILD_BENCHMARKS=OFF "$@"
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" \
        --output-junit ctest-junit.xml
}

echo "== normal build =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON

echo "== the fuzz targets, their seeds replayed =="
scripts/fuzz.sh 0

echo "== tests that did not run =="
scripts/preskoceni.py build/test build/sanitize build/fuzz
