# Helpers for the tests that run the program as a native Wayland client: a compositor of the
# test's own, and the program started with nothing of the caller's environment but what it needs.
# Source it after e2e_lib.sh.

WAYLAND_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The compositor's socket lives in the desktop's runtime folder, beside the buses'.
export XDG_RUNTIME_DIR="$E2E_RUNTIME"

# Starts weston and exports WAYLAND_DISPLAY once it listens. Weston 10's headless backend offers
# no seat, and without a seat Wayland has no clipboard; its X11 backend, on an Xvfb display of
# the test's own, gives it a keyboard and a pointer. The program never sees that display.
start_compositor() {
    local i
    start_display
    weston --backend=x11-backend.so --use-pixman --no-config \
        --idle-time=0 --socket=wayland-test --width=1280 --height=1024 \
        >"$E2E_DIR/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        if [ -S "$XDG_RUNTIME_DIR/wayland-test" ]; then
            export WAYLAND_DISPLAY=wayland-test
            DESKTOP_ENV+=(WAYLAND_DISPLAY=wayland-test)
            return 0
        fi
        sleep 0.1
    done
    fail "weston did not start: $(tail -n 5 "$E2E_DIR/weston.log")"
}

# Copies the program into a folder of its own and starts it there on the compositor, with the
# desktop's home, runtime folder and session bus, and the leak checker told what the Wayland
# platform leaves behind (wayland_lsan.supp). The suppressions name frames below libraries built
# without frame pointers, which only the slow unwinder gets through. Its standard error goes to
# APP_ERR alone. Sets APP_DIR, APP_ERR and APP_PID.
start_wayland_program() {
    APP_DIR="$E2E_DIR/app"
    APP_ERR="$E2E_DIR/app.err"
    mkdir -p "$APP_DIR"
    cp "$CONVERTER" "$APP_DIR/converter"
    local passed=()
    [ -n "${UBSAN_OPTIONS:-}" ] && passed+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
    env -i HOME="$E2E_HOME" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$E2E_RUNTIME" \
        WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland \
        DBUS_SESSION_BUS_ADDRESS="$E2E_BUS" \
        ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        LSAN_OPTIONS="suppressions=$WAYLAND_LIB_DIR/wayland_lsan.supp:print_suppressions=0" \
        "${passed[@]}" "${PROGRAM_ENV[@]}" "$APP_DIR/converter" >"$E2E_DIR/app.log" 2>"$APP_ERR" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# Waits until the program has ended, and fails unless it ended with status 0 and nothing on
# standard error. Standard error goes first: a sanitizer's report both fills it and sets the status.
wait_clean_exit() {
    local i status=0
    for i in $(seq 1 100); do
        kill -0 "$APP_PID" 2>/dev/null || break
        [ "$i" -lt 100 ] || fail "the program is still running"
        sleep 0.1
    done
    wait "$APP_PID" || status=$?
    [ ! -s "$APP_ERR" ] || fail "the program wrote to standard error: $(cat "$APP_ERR")"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
