#!/usr/bin/env bash
# The translations and the program's texts, kept in step by lupdate.
#   scripts/prevodi.sh            brings translations/*.ts up to date with the
#                                 sources (new texts come in unfinished)
#   scripts/prevodi.sh --proveri  changes nothing; fails when a text of the
#                                 sources is missing from a translation, a
#                                 translation is unfinished, or a file keeps a
#                                 text the sources no longer have
# The page's texts come from the page itself: web/alati/tekstoviStranice.mjs
# writes their list for lupdate (src/prevodi/TekstoviStranice.cpp) first,
# and --proveri also fails when that list is not the page's.
# LUPDATE names the lupdate to use; by default Qt 6's own.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
    lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate"
fi

# The same options as the build's update_translations target.
azuriraj() {
    "$lupdate" -locations none -no-obsolete -source-language sr_Latn src -ts "$@"
}

if ! command -v node >/dev/null; then
    echo "The page's texts are read by node: install the Debian package nodejs." >&2
    exit 1
fi
spisak=src/prevodi/TekstoviStranice.cpp

if [[ ${1:-} != --proveri ]]; then
    node web/alati/tekstoviStranice.mjs "$spisak"
    azuriraj translations/*.ts
    exit 0
fi

kopija=$(mktemp -d)
trap 'rm -rf "$kopija"' EXIT
cp translations/*.ts "$kopija"/
izvestaj=$(azuriraj "$kopija"/*.ts 2>&1)
neuspeh=0
node web/alati/tekstoviStranice.mjs "$kopija/TekstoviStranice.cpp"
if ! cmp -s "$spisak" "$kopija/TekstoviStranice.cpp"; then
    echo "$spisak is not the page's texts (run scripts/prevodi.sh):"
    diff -u "$spisak" "$kopija/TekstoviStranice.cpp" | head -40 || true
    neuspeh=1
fi
if grep -qi 'warning\|error' <<<"$izvestaj"; then
    echo "lupdate warns about the sources:"
    grep -i 'warning\|error' <<<"$izvestaj"
    neuspeh=1
fi
for fajl in translations/*.ts; do
    ime=$(basename "$fajl")
    # Each unfinished message with its source text, for the message.
    nedovrseni=$(awk '/<source>/ { izvor = $0 } /type="unfinished"/ { print "  " izvor }' \
        "$kopija/$ime" | sed 's/ *<\/\?source>//g')
    if [[ -n $nedovrseni ]]; then
        echo "$ime: texts without a finished translation:"
        echo "$nedovrseni"
        neuspeh=1
    fi
    if ! cmp -s "$fajl" "$kopija/$ime"; then
        echo "$ime is not up to date with the sources (run scripts/prevodi.sh):"
        diff -u "$fajl" "$kopija/$ime" | head -40 || true
        neuspeh=1
    fi
done
if ((neuspeh == 0)); then
    echo "Every text has its finished translation in $(ls translations/*.ts | wc -l) files."
fi
exit "$neuspeh"
