#!/usr/bin/env bash
# Reads the window as a screen reader does: the program on a display of its
# own (Xvfb) and in a D-Bus session of its own with the AT-SPI bus, read by
# citac_ekrana.py through AT-SPI. Every process it starts ends with it.
#   citac_ekrana.sh PROGRAM
set -euo pipefail

program=$1
ovde=$(cd "$(dirname "$0")" && pwd)
for alat in Xvfb dbus-run-session /usr/bin/python3; do
    if ! command -v "$alat" >/dev/null; then
        echo "$alat is missing (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done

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

# The session bus starts the AT-SPI bus and its registry on demand, with
# this DISPLAY; both end with the session. Nothing of a desktop session the
# test may run in is reached: no bus of its own, no runtime folder.
unset AT_SPI_BUS_ADDRESS
mkdir -m 700 "$radni/run"
export XDG_RUNTIME_DIR=$radni/run
timeout --kill-after=10 240 dbus-run-session -- /usr/bin/python3 "$ovde/citac_ekrana.py" "$program"
