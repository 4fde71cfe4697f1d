#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display and an accessibility bus of its
# own. Run it inside a D-Bus session of its own: dbus-run-session -- bash atspi_walkthrough.sh.
source "$(dirname "$0")/../e2e/e2e_lib.sh"

# The first python3 on PATH may be one without the distribution's AT-SPI bindings.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "$PYTHON has no pyatspi (package python3-pyatspi)"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session: run under dbus-run-session"

# The launcher starts the accessibility bus and announces it on the session bus. Its socket goes
# into a runtime folder of this run's own, so that runs side by side do not share one. Kept off
# the display: a client leaving the fresh X server resets it, and a program connecting just then
# fails.
export XDG_RUNTIME_DIR="$E2E_DIR"
env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
bus_owned() {
    local reply
    reply=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) || return 1
    [[ $reply == *"boolean true"* ]]
}
for i in $(seq 1 100); do
    bus_owned && break
    [ "$i" -lt 100 ] || fail "the accessibility bus did not start"
    sleep 0.1
done

start_display
# The walk listens for events before the program starts, as a screen reader would.
listening="$E2E_DIR/listening"
"$PYTHON" "$(dirname "$0")/atspi_walkthrough.py" "$listening" &
walk=$!
E2E_PIDS+=("$walk")
for i in $(seq 1 100); do
    [ -e "$listening" ] && break
    kill -0 "$walk" 2>/dev/null || break
    [ "$i" -lt 100 ] || fail "the AT-SPI walk did not start listening"
    sleep 0.1
done

# Qt would otherwise wait for a screen reader to switch its bridge on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

wait "$walk" || {
    echo "--- program output" >&2
    cat "$E2E_DIR/app.log" >&2
    fail "the program cannot be used through AT-SPI"
}
echo "AT-SPI walkthrough: ok"
