#!/usr/bin/env bash
# The program's LaTeX fragment put into a plain A4 article with 2 cm margins,
# whose preamble holds exactly the packages the fragment names, and compiled
# by pdflatex: it must compile without an error and without an overfull
# line, and every row number of the procedure must be in the PDF's text.
# Arguments: the program, then its options and operands.
set -euo pipefail

program=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$program" -f tex "$@" >"$dir/postupak.tex"
rows=$(($("$program" -f tsv "$@" | wc -l) - 1))
{
    echo '\documentclass[a4paper]{article}'
    echo '\usepackage[margin=2cm]{geometry}'
    sed -n 's/^% \(\\usepackage.*\)$/\1/p' "$dir/postupak.tex"
    echo '\begin{document}'
    echo '\input{postupak}'
    echo '\end{document}'
} >"$dir/dokument.tex"

# longtable settles its column widths on the second run.
for _ in 1 2; do
    if ! (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error dokument.tex >/dev/null); then
        grep -A5 '^!' "$dir/dokument.log" >&2 || cat "$dir/dokument.log" >&2
        exit 1
    fi
done
if grep -E -A2 'Overfull \\hbox|^!' "$dir/dokument.log" >&2; then
    exit 1
fi

pdftotext -layout "$dir/dokument.pdf" "$dir/dokument.txt"
missing=0
for ((row = 0; row < rows; ++row)); do
    if ! grep -Eq "^ *$row +" "$dir/dokument.txt"; then
        echo "row $row is not in the PDF" >&2
        missing=1
    fi
done
exit $missing
