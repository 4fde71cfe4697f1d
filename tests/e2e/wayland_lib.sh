# Helpers for the tests that run the program as a native Wayland client: a compositor of the
# test's own, and the program started with nothing of the caller's environment but what it needs.
# Source it after e2e_lib.sh.

# Starts weston, with its socket in the desktop's runtime folder beside the buses', and tells the
# desktop's programs where it listens. Weston 10's headless backend offers no seat, and without a
# seat Wayland has no clipboard; its X11 backend, on an Xvfb display of the test's own, gives it a
# keyboard and a pointer. The program never sees that display. With "headless", the headless
# backend all the same: a compositor without a seat.
start_compositor() {
    local backend=x11-backend.so i
    if [ "${1:-}" = headless ]; then
        backend=headless-backend.so
    else
        start_display
    fi
    in_desktop weston --backend=$backend --use-pixman --no-config \
        --idle-time=0 --socket=wayland-test --width=1280 --height=1024 \
        >"$E2E_DIR/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        if [ -S "$E2E_RUNTIME/wayland-test" ]; then
            DESKTOP_ENV+=(WAYLAND_DISPLAY=wayland-test)
            return 0
        fi
        sleep 0.1
    done
    fail "weston did not start: $(tail -n 5 "$E2E_DIR/weston.log")"
}

# Starts the program as start_program does, on the compositor instead of the display. The leak
# checker's suppressions of what the Wayland platform leaves behind (tests/lsan.supp) name frames
# below libraries built without frame pointers, which only the slow unwinder gets through.
start_wayland_program() {
    PROGRAM_ENV+=(QT_QPA_PLATFORM=wayland
        ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}")
    APP_WRAPPER=(env -u DISPLAY)
    start_program
}

# Waits until the program has ended, and fails unless it ended with status 0 and nothing on
# standard error. Standard error goes first: a sanitizer's report both fills it and sets the status.
# A protocol trace the test asked for (WAYLAND_DEBUG=client in PROGRAM_ENV) is moved from there to
# PROTOCOL_TRACE.
PROTOCOL_TRACE="$E2E_DIR/protocol.trace"
wait_clean_exit() {
    local traced='^\[ *[0-9]+\.[0-9]+\] '
    wait_program_end
    grep -E "$traced" "$APP_ERR" >"$PROTOCOL_TRACE" || true
    grep -vE "$traced" "$APP_ERR" >"$APP_ERR.rest" || true
    mv "$APP_ERR.rest" "$APP_ERR"
    [ ! -s "$APP_ERR" ] || fail "the program wrote to standard error: $(cat "$APP_ERR")"
    expect_status_zero
}
