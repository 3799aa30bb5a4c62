# Sourced by the screen-reader tests: a work folder ($radni) that goes with
# the script, a display of its own (Xvfb, its number in DISPLAY) that ends
# with it, and a runtime folder of its own, so that nothing of a desktop
# session the test may run in is reached. Needs the tools checked first.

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
# this DISPLAY; both end with the session.
unset AT_SPI_BUS_ADDRESS
mkdir -m 700 "$radni/run"
export XDG_RUNTIME_DIR=$radni/run
