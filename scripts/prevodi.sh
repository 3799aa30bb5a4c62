#!/usr/bin/env bash
# The translations and the program's texts, kept in step by lupdate.
#   scripts/prevodi.sh            brings translations/*.ts up to date with the
#                                 sources (new texts come in unfinished)
#   scripts/prevodi.sh --proveri  changes nothing; fails when a text of the
#                                 sources is missing from a translation, a
#                                 translation is unfinished, or a file keeps a
#                                 text the sources no longer have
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

if [[ ${1:-} != --proveri ]]; then
    azuriraj translations/*.ts
    exit 0
fi

kopija=$(mktemp -d)
trap 'rm -rf "$kopija"' EXIT
cp translations/*.ts "$kopija"/
izvestaj=$(azuriraj "$kopija"/*.ts 2>&1)
neuspeh=0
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
