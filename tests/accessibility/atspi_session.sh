# Helpers for the walkthroughs that use the real program through AT-SPI: an accessibility bus of
# the test's own, and the walk started before the program, as a screen reader runs before the
# programs it reads. Source it after e2e_lib.sh.

# The first python3 on PATH may be one without the distribution's AT-SPI bindings.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "$PYTHON has no pyatspi (package python3-pyatspi)"
# Qt would otherwise wait for a screen reader to switch its bridge on.
PROGRAM_ENV+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

# The launcher starts the accessibility bus, with its socket in the desktop's runtime folder, and
# announces it on the session bus. Started before the display, it is kept off it: a client leaving
# the fresh X server resets it, and a program connecting just then fails.
start_accessibility_bus() {
    local i
    start_session_bus
    in_desktop /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        bus_owned && return 0
        sleep 0.1
    done
    fail "the accessibility bus did not start"
}

# Starts the accessibility bus, the display, and a copy of the program in APP_DIR whose CC.ini
# holds the dollar's rate given: start_program_with_rate RATE.
start_program_with_rate() {
    start_accessibility_bus
    start_display
    APP_DIR="$E2E_DIR/app"
    mkdir -p "$APP_DIR"
    printf '%s|' "$1" >"$APP_DIR/CC.ini"
    start_program
}

bus_owned() {
    local reply
    reply=$(in_desktop dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) ||
        return 1
    [[ $reply == *"boolean true"* ]]
}

# Starts the walk in this Python script, with any further arguments after the file it creates,
# and returns once it listens for the program's events: the program learns at its start which
# events anyone listens to. Sets WALK_PID.
start_walk() {
    local listening="$E2E_DIR/listening" i
    rm -f "$listening"
    in_desktop "$PYTHON" "$1" "$listening" "${@:2}" &
    WALK_PID=$!
    E2E_PIDS+=("$WALK_PID")
    for i in $(seq 1 100); do
        [ -e "$listening" ] && return 0
        kill -0 "$WALK_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "the AT-SPI walk did not start listening"
}

# Waits for the walk to end and fails, showing the program's output, if it did not succeed.
finish_walk() {
    wait "$WALK_PID" || {
        echo "--- program output" >&2
        cat "$E2E_DIR"/app.* >&2
        fail "the program cannot be used through AT-SPI"
    }
}
