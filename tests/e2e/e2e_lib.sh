# Helpers for the end-to-end tests: each test starts its own Xvfb display, runs a copy of the real
# program from a fresh folder (so that CC.ini lands there and nowhere else), and drives it with
# xdotool as a person would. Source this file; CONVERTER must name the built program.
set -euo pipefail

: "${CONVERTER:?CONVERTER must name the program to test}"

E2E_DIR=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display number and exports DISPLAY.
start_display() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
        E2E_PIDS+=($!)
        export DISPLAY=":$n"
        local i
        for i in $(seq 1 100); do
            xdotool getmouselocation >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        fail "Xvfb did not start on :$n"
    done
    fail "no free display number"
}

# Copies the program into a folder of its own and starts it there. Sets APP_DIR and APP_PID.
start_program() {
    APP_DIR="$E2E_DIR/app"
    mkdir -p "$APP_DIR"
    cp "$CONVERTER" "$APP_DIR/converter"
    launch_program
}

# Starts the copy in APP_DIR again, keeping what it has stored there.
launch_program() {
    XDG_RUNTIME_DIR="$E2E_DIR" "$APP_DIR/converter" >"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# Waits until a window with exactly this title is mapped, gives it the focus, and prints its id.
wait_window() {
    local title=$1 id i
    for i in $(seq 1 150); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2>/dev/null || true
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window titled '$title' appeared"
}

# Waits until no window with this title is on screen.
wait_window_gone() {
    local title=$1 i
    for i in $(seq 1 150); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$title' is still on screen"
}

# Waits until the program has ended and checks that it ended cleanly.
wait_program_exit() {
    local i
    for i in $(seq 1 100); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID" || fail "the program ended with status $?"
            return 0
        fi
        sleep 0.1
    done
    fail "the program is still running"
}

keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

# Clicks the middle of the widget at this pixel rectangle of a window's client area.
click_at() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
}

clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }

expect_clipboard() {
    local want=$1 got i
    for i in $(seq 1 30); do
        got=$(clipboard)
        [ "$got" = "$want" ] && return 0
        sleep 0.1
    done
    fail "clipboard holds '$got', expected '$want'"
}
