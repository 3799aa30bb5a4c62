#!/usr/bin/env bash
# Checks the package that scripts/package.sh built: the desktop entry and
# the AppStream data as the package ships them, the package itself with
# lintian, all without errors or warnings, and that the versions agree.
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
