#!/usr/bin/env bash
# Checks the package that scripts/package.sh built: the desktop entry and
# the AppStream data as the package ships them, the package itself with
# lintian, all without errors or warnings; that the versions agree and
# that what the entries name is in the package; and
# that the packaged program answers on the command line and writes and reads
# workbooks through its modules.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

debs=(build/release/aritmetika_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    echo "expected one package in build/release, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
echo "checking $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# A validator that only warns still exits with 0, so anything it says fails.
quiet() {
    local said
    said=$("$@" 2>&1) || { echo "$said"; return 1; }
    if [[ -n $said ]]; then
        echo "$said"
        return 1
    fi
}

echo "-- desktop-file-validate"
quiet desktop-file-validate "$root/usr/share/applications/aritmetika.desktop"
echo "clean"

echo "-- the desktop entry's name as GLib picks it for a desktop's language"
# GLib gives an entry only when its Exec is on the PATH, so the packaged one.
for jezik in sr@latin:"Množenje i deljenje celih brojeva" sr:"Множење и дељење целих бројева" \
    en:"Multiplication and division of integers"; do
    ime=$(PATH=$root/usr/bin:$PATH LANGUAGE=${jezik%%:*} LANG=C.UTF-8 LC_ALL= /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
print(Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).get_name())' \
        "$root/usr/share/applications/aritmetika.desktop")
    echo "LANGUAGE=${jezik%%:*}: $ime"
    if [[ $ime != "${jezik#*:}" ]]; then
        echo "expected ${jezik#*:}" >&2
        exit 1
    fi
done

echo "-- appstreamcli validate --no-net"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
said=$(appstreamcli validate --no-net "${metainfo[@]}" 2>&1) || { echo "$said"; exit 1; }
echo "$said"
if grep -qE '^(E|W):' <<<"$said"; then
    exit 1
fi

echo "-- lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "no errors, no warnings"

echo "-- versions"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/aritmetika/changelog.gz" | dpkg-parsechangelog -l - -S Version)
if [[ $changelog != "$version" ]]; then
    echo "the changelog's version $changelog is not the package's $version" >&2
    exit 1
fi
if ! grep -q "<release version=\"$version\"" "${metainfo[@]}"; then
    echo "the AppStream data has no release $version" >&2
    exit 1
fi
echo "package, changelog and AppStream release: $version"

echo "-- what the desktop entry and the AppStream data name is in the package"
entry=$root/usr/share/applications/aritmetika.desktop
# need FOLDER NAME SUFFIX WHAT: the package holds FOLDER/NAME(SUFFIX), and NAME was found.
need() {
    if [[ -z $2 || ! -f $root/$1/$2$3 ]]; then
        echo "missing from the package: /$1/$2$3 ($4)" >&2
        exit 1
    fi
    echo "/$1/$2$3"
}
need usr/bin "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")" "" "the desktop entry's Exec"
need usr/share/icons/hicolor/scalable/apps "$(sed -n 's/^Icon=//p' "$entry")" .svg "its Icon"
need usr/share/applications \
    "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[@]}")" "" \
    "the AppStream launchable"
need usr/bin "$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "${metainfo[@]}")" "" \
    "the AppStream binary"
need usr/share/man/man1 aritmetika .1.gz "the manual page"
need usr/share/man/en/man1 aritmetika .1.gz "the English manual page"
# man finds the English page under an English locale (-L gives man the
# locale a user's LANG would, installed here or not), the Serbian one with none.
engleska=$(MANPATH=$root/usr/share/man man -L en_US.UTF-8 -w aritmetika)
srpska=$(env -u LANG -u LC_ALL -u LC_MESSAGES MANPATH=$root/usr/share/man man -w aritmetika)
echo "man under en_US.UTF-8: $engleska; with no locale: $srpska"
if [[ $engleska != "$root/usr/share/man/en/man1/aritmetika.1.gz" ||
      $srpska != "$root/usr/share/man/man1/aritmetika.1.gz" ]]; then
    echo "man does not find the English page under an English locale and the Serbian one with none" >&2
    exit 1
fi

echo "-- the packaged program: aritmetika -z pk -b 4 -7 / 2"
# With no display and none of the caller's environment, as a script would.
actual=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/aritmetika" -z pk -b 4 -7 / 2)
expected=$(cat <<'TEXT'
A = -7 binarno 1001
B = 2 binarno 0010
Rezultat = -3 binarno 1101

Br. M    A    P    Komentar
0   0010 1111 1001 Pocetno stanje
1   0010 1111 0010 Pomeranje ulevo
2   *    0001 *    Oduzimanje A = A+M
3   0010 1111 0010 P0<-0. Restauracija sadrzaja A
4   0010 1110 0100 Pomeranje ulevo
5   *    0000 *    Oduzimanje A = A+M
6   0010 1110 0100 P0<-0. Restauracija sadrzaja A
7   0010 1100 1000 Pomeranje ulevo
8   *    1110 *    Oduzimanje A = A+M
9   0010 1110 1001 P0<-1
10  0010 1101 0010 Pomeranje ulevo
11  *    1111 *    Oduzimanje A = A+M
12  0010 1111 0011 P0<-1
13  0010 1111 1101 Znak deljenika i delioca nije isti P = -P
TEXT
)
if [[ $actual != "$expected" ]]; then
    diff -u <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
echo "$actual"
echo "as expected"

echo "-- the packaged modules: a workbook written and graded by the packaged program"
# The program finds its modules beside itself, where the package puts them.
sveska=$root/kljuc.xlsx
env -i PATH=/usr/bin:/bin "$root/usr/bin/aritmetika" -f xlsx -o "$sveska" -z pk -b 4 -7 / 2
ocena=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/aritmetika" --proveri "$sveska" -z pk -b 4 -7 / 2)
echo "$ocena"
if [[ $ocena != "Tačno: 14 od 14 redova." ]]; then
    echo "the packaged program does not grade its own workbook as right" >&2
    exit 1
fi
