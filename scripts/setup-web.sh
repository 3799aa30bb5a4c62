#!/usr/bin/env bash
# Installs what building and testing the page needs on Debian 12, besides
# what scripts/setup.sh installs: emscripten (with node-acorn for its
# optimizer), node with npm, and chromium for the page's tests. Packages and
# commands already there are skipped, so a second run does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

packages=(emscripten node-acorn chromium)
# Node may come from elsewhere than Debian (its own npm with it): what counts
# is that the commands are there.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

scripts/install-missing.sh "${packages[@]}"
