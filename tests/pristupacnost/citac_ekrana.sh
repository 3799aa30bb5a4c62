#!/usr/bin/env bash
# Reads the window as a screen reader does: the program on a display of its
# own (Xvfb) and in a D-Bus session of its own with the AT-SPI bus, read by
# citac_ekrana.py through AT-SPI. Every process it starts ends with it.
#   citac_ekrana.sh PROGRAM
set -euo pipefail

program=$1
ovde=$(cd "$(dirname "$0")" && pwd)
"$ovde/../support/trazi_alat.sh" --alat Xvfb xvfb --alat dbus-run-session dbus \
    --alat /usr/bin/python3 python3 --python /usr/bin/python3 pyatspi python3-pyatspi -- true
# shellcheck source=displej.sh
source "$ovde/displej.sh"
timeout --kill-after=10 240 dbus-run-session -- /usr/bin/python3 "$ovde/citac_ekrana.py" "$program"
