#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes each named one for the
# given number of seconds (default 30): broj, the operand reader (seeds in
# tests/fuzz/korpus), tabela, the reader of a student's table with its
# grading (seeds in tests/fuzz/korpus_tabele), and radna_sveska, the
# workbook reader (.xlsx and .ods, seeds in tests/fuzz/korpus_radnih_svesaka);
# without a name, each in turn.
# With 0 seconds it only replays every target's seeds, once each.
# New inputs go to build/fuzz/korpus*, a failing one to build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
names=("$@")
if ((${#names[@]} == 0)); then
    names=(broj tabela radna_sveska)
fi
dir=build/fuzz

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_FUZZERS=ON -DBUILD_WINDOW=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$dir" --target procitaj_broj_fuzz tabela_fuzz radna_sveska_fuzz --parallel "$(nproc)"

if ((seconds == 0)); then
    exec ctest --test-dir "$dir" --output-on-failure --output-junit ctest-junit.xml
fi

for name in "${names[@]}"; do
    case $name in
        broj) target=procitaj_broj_fuzz dict=ProcitajBroj.dict seeds=korpus ;;
        tabela) target=tabela_fuzz dict=Tabela.dict seeds=korpus_tabele ;;
        radna_sveska) target=radna_sveska_fuzz dict=RadnaSveska.dict seeds=korpus_radnih_svesaka ;;
        *) echo "unknown fuzz target '$name': broj, tabela or radna_sveska" >&2; exit 2 ;;
    esac
    mkdir -p "$dir/$seeds"
    "$dir/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -dict="tests/fuzz/$dict" -artifact_prefix="$dir/" \
        "$dir/$seeds" "tests/fuzz/$seeds"
done
