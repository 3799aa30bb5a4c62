#!/usr/bin/env bash
# The program's LaTeX fragments put into one document of a given layout,
# whose preamble holds exactly the lines the fragments' comments name (each
# line once), and compiled by the given engine: it must compile without an
# error and without an overfull box, and every row number of every
# procedure must be in the PDF's text.
# Arguments: the program, the engine (pdflatex, xelatex, lualatex), the
# layout, then one argument per procedure (or exam sheet): its options and
# operands.
set -euo pipefail

program=$1
engine=$2
layout=$3
shift 3
dir=${KEEP:-$(mktemp -d)}; mkdir -p "$dir"
trap '[[ -n ${KEEP:-} ]] || rm -rf "$dir"' EXIT

declare -a rows=()
n=0
for task in "$@"; do
    # shellcheck disable=SC2086 # a task is its words
    "$program" -f tex $task >"$dir/t$n.tex"
    # The rows of each procedure: an exam sheet of several tasks has one
    # table after another, an empty line between them.
    # shellcheck disable=SC2086
    rows+=($("$program" -f tsv $task |
        awk -F'\t' '/^[0-9]+(\t|$)/ { c++ } /^$/ { if (c) print c; c = 0 } END { if (c) print c }'))
    # shellcheck disable=SC2086
    "$program" -f tsv $task | grep '^Zadatak [0-9]* (' >>"$dir/naslovi.txt" || true
    n=$((n + 1))
done

# How each layout holds a fragment: on the page, in a frame, in a minipage
# of half the text width beside another.
case $layout in
    a4) class='[a4paper]{article}' preamble='\usepackage[margin=2cm]{geometry}' ;;
    clanak) class='{article}' preamble='' ;;
    11pt) class='[11pt]{article}' preamble='' ;;
    12pt) class='[12pt]{article}' preamble='' ;;
    dvekolone) class='[twocolumn]{article}' preamble='' ;;
    beamer | beamerlomi) class='{beamer}' preamble='' ;;
    minipage) class='{article}' preamble='' ;;
    polozeno) class='[a4paper]{article}' preamble='\usepackage[a4paper,landscape,margin=2cm]{geometry}' ;;
    # A real exam: two columns under a title, a running header on every page.
    ispit10 | ispit11 | ispit12)
        class="[twocolumn,${layout#ispit}pt]{article}"
        preamble='\usepackage{fancyhdr}\pagestyle{fancy}\fancyhf{}\fancyhead[L]{Arhitektura racunara}\fancyhead[R]{Kolokvijum 1}\fancyfoot[C]{\thepage}\title{Kolokvijum 1}\author{Katedra za racunarsku tehniku}\date{4. januar 2027.}' ;;
    *) echo "unknown layout $layout" >&2; exit 2 ;;
esac
{
    echo "\\documentclass$class"
    echo "$preamble"
    cat "$dir"/t*.tex | sed -n 's/^% \(\\.*\)$/\1/p' | awk '!seen[$0]++'
    echo '\begin{document}'
    if [[ $layout == ispit* ]]; then
        echo '\maketitle\thispagestyle{fancy}'
        # Where the text ends and the columns part, for the check below.
        echo '\typeout{ARITMETIKA-STRANA \the\dimexpr1in+\voffset+\topmargin+\headheight+\headsep+\textheight\relax\space\the\dimexpr1in+\hoffset+\oddsidemargin+\columnwidth+.5\columnsep\relax}'
    fi
    for ((i = 0; i < n; ++i)); do
        case $layout in
            beamer) echo "\\begin{frame}\\input{t$i}\\end{frame}" ;;
            beamerlomi) echo "\\begin{frame}[allowframebreaks]\\input{t$i}\\end{frame}" ;;
            minipage)
                # Two procedures side by side, as a blank beside its key.
                echo "\\noindent\\begin{minipage}[t]{0.5\\textwidth}\\input{t$i}\\end{minipage}%"
                if ((i + 1 < n)); then
                    i=$((i + 1))
                    echo "\\begin{minipage}[t]{0.5\\textwidth}\\input{t$i}\\end{minipage}"
                fi
                echo '\par\bigskip' ;;
            *) echo "\\input{t$i}"; echo '\bigskip' ;;
        esac
    done
    echo '\end{document}'
} >"$dir/dokument.tex"

# longtable settles its column widths on the second run.
for _ in 1 2; do
    if ! (cd "$dir" && "$engine" -interaction=nonstopmode -halt-on-error dokument.tex \
        >/dev/null 2>&1); then
        grep -A5 '^!' "$dir/dokument.log" >&2 || cat "$dir/dokument.log" >&2
        exit 1
    fi
done
if grep -E -A2 'Overfull \\[hv]box|^!|Missing character' "$dir/dokument.log" >&2; then
    exit 1
fi

# Every row number from 2 (a bit 0 or 1 looks like one) as a word of its own
# followed by bits, "*" or a gap (a worksheet's empty cells), as often as
# the procedures have that row: pdftotext may lay columns and minipages side
# by side.
pdftotext -layout "$dir/dokument.pdf" "$dir/dokument.txt"
missing=0
longest=0
for r in "${rows[@]}"; do ((r > longest)) && longest=$r; done
for ((row = 2; row < longest; ++row)); do
    want=0
    for r in "${rows[@]}"; do ((row < r)) && want=$((want + 1)); done
    have=$(grep -oP "(?<!\\S)$row(?=\\s+[01*]|\\s{2,}|\\s*\$)" "$dir/dokument.txt" | wc -l)
    if ((have < want)); then
        echo "row $row is in the PDF $have times, not $want" >&2
        missing=1
    fi
done
# Every task's title is in the PDF's text, on a slide too.
pdftotext "$dir/dokument.pdf" - | tr -s ' \n' '  ' >"$dir/tekst.txt"
while IFS= read -r title; do
    if ! grep -qF -- "$title" "$dir/tekst.txt"; then
        echo "the title \"$title\" is not in the PDF" >&2
        missing=1
    fi
done < <([[ -f $dir/naslovi.txt ]] && cat "$dir/naslovi.txt")

# Frames that allow breaks: a long table goes on to the next frame at its
# size, its bits at 7 pt or more (a word's box is about 0.9 of its size).
if [[ $layout == beamerlomi ]]; then
    pdftotext -bbox "$dir/dokument.pdf" "$dir/okviri.html"
    python3 - "$dir/okviri.html" <<'PY' || missing=1
import re, sys
words = re.findall(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">[01]{4,}</word>',
                   open(sys.argv[1]).read())
smallest = min(float(y1) - float(y0) for y0, y1 in words)
if smallest < 0.9 * 7:
    sys.exit('bits at %.1f pt on a frame' % (smallest / 0.9))
PY
fi

# A real exam's pages: nothing below the bottom margin but the page number,
# and no column left without a table (bits of its row 0, at least) but the
# last page's right one.
if [[ $layout == ispit* ]]; then
    pdftotext -bbox "$dir/dokument.pdf" "$dir/okviri.html"
    read -r dno sredina < <(sed -n 's/^ARITMETIKA-STRANA \([0-9.]*\)pt \([0-9.]*\)pt$/\1 \2/p' \
        "$dir/dokument.log")
    python3 - "$dir/okviri.html" "$dno" "$sredina" <<'PY' || missing=1
import re, sys
html, bottom, middle = open(sys.argv[1]).read(), float(sys.argv[2]), float(sys.argv[3])
# TeX's points into PDF's.
bottom, middle = bottom * 72 / 72.27, middle * 72 / 72.27
pages = re.findall(r'<page [^>]*>(.*?)</page>', html, re.S)
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
failed = False
for number, page in enumerate(pages, 1):
    words = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in word.findall(page)]
    for x0, y0, x1, y1, text in words:
        if y1 > bottom + 1 and text != str(number):
            print('page %d: "%s" %.1f pt below the bottom margin' % (number, text, y1 - bottom),
                  file=sys.stderr)
            failed = True
    bits = [w for w in words if re.fullmatch(r'[01]{4,}', w[4])]
    columns = {'left': any(w[2] < middle for w in bits), 'right': any(w[0] > middle for w in bits)}
    for side, full in columns.items():
        if not full and (number < len(pages) or side == 'left'):
            print('page %d: the %s column has no table' % (number, side), file=sys.stderr)
            failed = True
sys.exit(1 if failed else 0)
PY
fi
exit $missing
