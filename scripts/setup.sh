#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian 12:
# the compilers and libraries, the tools the suite calls (TeX, LibreOffice,
# poppler), and a headless desktop for the screen-reader tests (Xvfb, D-Bus,
# AT-SPI, a window manager, Orca and speech-dispatcher).
# Packages already present are skipped, so a second run does nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools
  fonts-dejavu-core
  clang libclang-rt-14-dev clang-tidy clang-format
  libqt6svg6
  dpkg-dev desktop-file-utils appstream lintian python3-gi gir1.2-glib-2.0
  texlive-latex-base texlive-latex-recommended texlive-fonts-recommended
  lmodern poppler-utils
  texlive-lang-cyrillic cm-super-minimal
  texlive-xetex texlive-luatex fonts-dejavu-extra
  libxlsxwriter-dev python3-openpyxl
  libzip-dev libreoffice-calc python3-uno
  xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi
  metacity orca speech-dispatcher
)

# The translations' check reads the page's texts with node, which may come
# from elsewhere than Debian: what counts is that the command is there.
command -v node >/dev/null || packages+=(nodejs)

"$(dirname "$0")/install-missing.sh" "${packages[@]}"
