#!/usr/bin/env bash
# Builds the operand reader's libFuzzer target with clang and fuzzes it for
# the given number of seconds (default 30), starting from the seeds in
# tests/fuzz/korpus. With 0 it only replays the seeds, once each.
# New inputs go to build/fuzz/korpus, a failing one to build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
dir=build/fuzz

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_FUZZERS=ON -DBUILD_WINDOW=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$dir" --target procitaj_broj_fuzz --parallel "$(nproc)"

if ((seconds == 0)); then
    exec ctest --test-dir "$dir" --output-on-failure
fi

mkdir -p "$dir/korpus"
exec "$dir/tests/fuzz/procitaj_broj_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -dict=tests/fuzz/ProcitajBroj.dict -artifact_prefix="$dir/" \
    "$dir/korpus" tests/fuzz/korpus
