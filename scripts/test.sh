#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and one under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors in both. Then, where clang is there, it builds the
# fuzz targets (the operand reader, the table reader) and replays their seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DBUILD_BENCHMARKS=OFF "$@"
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

echo "== normal build =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks reported inside the window toolkit's own libraries are not ours.
if [[ -f tests/window/lsan.supp ]]; then
    export LSAN_OPTIONS="suppressions=$PWD/tests/window/lsan.supp:print_suppressions=0"
fi
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON

if command -v clang++ >/dev/null; then
    echo "== the fuzz targets, their seeds replayed =="
    scripts/fuzz.sh 0
fi
