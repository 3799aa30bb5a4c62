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
nedostaje=()
for alat in Xvfb:xvfb dbus-run-session:dbus metacity:metacity orca:orca /usr/bin/python3:python3; do
    if ! command -v "${alat%%:*}" >/dev/null; then
        nedostaje+=("${alat%%:*} is missing (scripts/setup.sh installs ${alat##*:})")
    fi
done
if [[ -x /usr/bin/python3 ]] && ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    nedostaje+=("pyatspi is missing (scripts/setup.sh installs python3-pyatspi)")
fi
if ((${#nedostaje[@]} > 0)); then
    printf 'FAILED: %s\n' "${nedostaje[@]}" >&2
    exit 1
fi

radni=$(mktemp -d)
xvfb=
zavrsi() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$radni"
}
trap zavrsi EXIT

# Xvfb chooses a free display and writes its number once it accepts
# connections, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$radni/displej" 2>"$radni/xvfb.log" &
xvfb=$!
for ((i = 0; i < 300; i++)); do
    [[ -s $radni/displej ]] && break
    if ! kill -0 "$xvfb" 2>/dev/null; then
        cat "$radni/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ ! -s $radni/displej ]]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$radni/displej")"

# Nothing of the user's desktop is reached: no bus, runtime folder, settings
# or Orca preferences of theirs. GSettings keeps its values in memory.
unset AT_SPI_BUS_ADDRESS
mkdir -m 700 "$radni/run"
mkdir -p "$radni/dom"
export XDG_RUNTIME_DIR=$radni/run HOME=$radni/dom XDG_CONFIG_HOME=$radni/dom/.config \
    XDG_DATA_HOME=$radni/dom/.local/share XDG_CACHE_HOME=$radni/dom/.cache GSETTINGS_BACKEND=memory
timeout --kill-after=10 420 dbus-run-session -- /usr/bin/python3 "$ovde/orca_govori.py" "$program" "$radni"
