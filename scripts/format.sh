#!/usr/bin/env bash
# Checks that every C++ source and header of the tree is formatted as
# .clang-format says (clang-format 14, as Debian 12 has it); with --popravi
# it formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' fajlovi < <(git ls-files -z -- '*.cpp' '*.h')
if [[ ${1:-} == --popravi ]]; then
    clang-format -i "${fajlovi[@]}"
    exit 0
fi
clang-format --dry-run -Werror "${fajlovi[@]}"
echo "clang-format: ${#fajlovi[@]} files formatted as .clang-format says"
