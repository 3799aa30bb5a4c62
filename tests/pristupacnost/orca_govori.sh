#!/usr/bin/env bash
# Orca itself reads the program: a display of its own (Xvfb) with a window
# manager (metacity), a D-Bus session of its own with the AT-SPI bus, Orca
# writing what it says into its debug file, and orca_govori.py driving the
# whole task by keys and checking what Orca said. Every process it starts
# ends with it.
#   orca_govori.sh PROGRAM
set -euo pipefail

program=$1
ovde=$(cd "$(dirname "$0")" && pwd)
"$ovde/../support/trazi_alat.sh" --alat Xvfb xvfb --alat dbus-run-session dbus \
    --alat metacity metacity --alat orca orca \
    --alat /usr/bin/python3 python3 --python /usr/bin/python3 pyatspi python3-pyatspi -- true
# shellcheck source=displej.sh
source "$ovde/displej.sh"

# Nothing of the user's desktop is reached: no bus, runtime folder, settings
# or Orca preferences of theirs. GSettings keeps its values in memory.
mkdir -p "$radni/dom"
export HOME=$radni/dom XDG_CONFIG_HOME=$radni/dom/.config \
    XDG_DATA_HOME=$radni/dom/.local/share XDG_CACHE_HOME=$radni/dom/.cache GSETTINGS_BACKEND=memory
timeout --kill-after=10 420 dbus-run-session -- /usr/bin/python3 "$ovde/orca_govori.py" "$program" "$radni"
