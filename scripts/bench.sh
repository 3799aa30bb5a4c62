#!/usr/bin/env bash
# Builds every benchmark (the core's, the procedure table's and the window's
# start, the command line's whole-process runs) in build/bench, so that none
# can rot unseen; the README tells how to run each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/bench --parallel "$(nproc)" --target benchmarks window_benchmarks proces_benchmark
