# Helpers for the end-to-end tests: each test starts a desktop of its own (an Xvfb display and a
# D-Bus session bus), runs a copy of the real program from a fresh folder (so that CC.ini lands
# there and nowhere else), and drives it with xdotool as a person would. Source this file; CONVERTER
# must name the built program.
set -euo pipefail

: "${CONVERTER:?CONVERTER must name the program to test}"

E2E_DIR=$(mktemp -d)
E2E_PIDS=()
# The home and runtime folder the desktop gives the program; the runtime folder is private to its
# user, as a login session's is.
E2E_HOME="$E2E_DIR/home"
E2E_RUNTIME="$E2E_DIR/runtime"
mkdir -m 700 "$E2E_HOME" "$E2E_RUNTIME"
E2E_BUS="unix:path=$E2E_RUNTIME/bus"
# Where the program's standard error goes; its standard output goes to app.log beside it.
APP_ERR="$E2E_DIR/app.err"
# What the desktop gives the programs it starts, as NAME=VALUE (the cache folder, where fetched
# rates are kept, in the test's home); its display (or compositor) joins once started.
DESKTOP_ENV=(HOME="$E2E_HOME" XDG_CACHE_HOME="$E2E_HOME/.cache"
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$E2E_RUNTIME"
    DBUS_SESSION_BUS_ADDRESS="$E2E_BUS" QT_QPA_PLATFORM=xcb)
# A test may run the program as another user with a command put before it here, such as setpriv;
# the session bus then runs as that user too, and the home and runtime folder must be theirs.
AS_USER=()
# Settings of the test's own for the program, as NAME=VALUE (a scale factor, accessibility).
PROGRAM_ENV=()
# The sanitizers' settings of whoever runs the tests reach the program, and nothing else of theirs:
# the sanitize test preset names the leak checker's suppressions there.
SANITIZER_ENV=(${ASAN_OPTIONS:+"ASAN_OPTIONS=$ASAN_OPTIONS"} ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"}
    ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"})

e2e_cleanup() {
    local status=$? command=$BASH_COMMAND pid
    # A command that failed outside any check ended the test through errexit: say which. (77 is
    # ctest's skip, said by the test itself.)
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -z "${E2E_FAILED:-}" ]; then
        echo "FAIL: the test ended with status $status at: $command" >&2
    fi
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # A test may leave a folder read-only, as an installed program's is.
    chmod -R u+w "$E2E_DIR" 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    E2E_FAILED=1
    exit 1
}

# Runs a command with what a desktop session gives the programs it starts, and nothing from the
# environment of whoever runs the tests: a platform, display, scale factor or session bus exported
# there must not reach the program. It replaces the shell it runs in, so that $! names the command
# itself: run it in the background or in a subshell.
in_desktop() {
    exec "${AS_USER[@]}" env -i "${DESKTOP_ENV[@]}" "$@"
}

# Starts Xvfb on a display number it picks itself (so that parallel tests never share one) and
# exports DISPLAY once the server answers, and the session bus unless it runs already. -noreset
# keeps the server as it is when its last client leaves: a program started again right after
# another ended must not meet a server mid-reset.
start_display() {
    local number_file="$E2E_DIR/display" i
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            xdotool getmouselocation >/dev/null 2>&1 && break
        fi
        [ "$i" -lt 100 ] || fail "Xvfb did not start"
        sleep 0.1
    done
    DESKTOP_ENV+=(DISPLAY="$DISPLAY")
    start_session_bus
}

# Starts the D-Bus session bus that a desktop session runs, unless it runs already, listening where
# such a session's bus does, in the runtime folder. Without one, Qt would try to launch a bus of
# its own.
start_session_bus() {
    local address_file="$E2E_DIR/bus-address" i
    [ ! -s "$address_file" ] || return 0
    in_desktop dbus-daemon --session --nofork --nopidfile --address="$E2E_BUS" --print-address=3 \
        3>"$address_file" >"$E2E_DIR/bus.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        [ -s "$address_file" ] && return 0
        sleep 0.1
    done
    fail "the session bus did not start: $(cat "$E2E_DIR/bus.log")"
}

# Copies the program, with the helper that fetches its rates, into a folder of its own: copy_program DIR.
copy_program() {
    mkdir -p "$1"
    cp "$CONVERTER" "$(dirname "$CONVERTER")/converter-get" "$1/"
}

# Copies the program into a folder of its own and starts it there. Sets APP_DIR and APP_PID; its standard error goes to APP_ERR alone.
start_program() {
    APP_DIR="$E2E_DIR/app"
    copy_program "$APP_DIR"
    launch_program
}

# A command that runs the program given after it, for a test that starts it in a world of its own.
APP_WRAPPER=()

# Starts the copy in APP_DIR again, keeping what it has stored there.
launch_program() {
    # Today's rate comes only from the local server a test names in PROGRAM_ENV: any other press of
    # the command meets an address the program will not use, and nothing leaves the machine.
    in_desktop CONVERTER_BOI_URL=none: CONVERTER_ECB_URL=none: CONVERTER_ECB_SPAN_URL=none: \
        "${SANITIZER_ENV[@]}" "${PROGRAM_ENV[@]}" "${APP_WRAPPER[@]}" "$APP_DIR/converter" \
        >"$E2E_DIR/app.log" 2>"$APP_ERR" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# The Bank of Israel's answer for one day's representative rate, as its statistics service writes
# it: boi_rates_csv DAY RATE.
boi_rates_csv() {
    echo "SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,RELEASE_STATUS"
    echo "RER_USD_ILS,D,USD,ILS,ILS,OF00,BOI_MRKT,V,F,Y,0,,$1,$2,YP"
}

# Serves the files of a folder over plain http on 127.0.0.1, as a local stand-in for a bank, which
# ignores the query of an address. Sets SERVER_PORT, and SERVER_LOG to the file where it logs each
# request.
serve_folder() {
    local folder=$1 i
    SERVER_LOG="$E2E_DIR/server.log"
    : >"$SERVER_LOG"
    /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" >"$SERVER_LOG" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        SERVER_PORT=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\).*/\1/p' "$SERVER_LOG")
        [ -n "$SERVER_PORT" ] && return 0
        sleep 0.1
    done
    fail "the local server did not start: $(cat "$SERVER_LOG")"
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

# Waits for the currency window, failing at once if the rate prompt shows instead.
wait_currency_window_unasked() {
    local i
    for i in $(seq 1 150); do
        xdotool search --onlyvisible --name '^New Currency$' >/dev/null 2>&1 &&
            fail "the rate was asked for although a CC.ini holds it"
        xdotool search --onlyvisible --name '^Currency Converter$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no window titled 'Currency Converter' appeared"
}

# Runs the command given until it succeeds, for up to 15 seconds; true when it did.
poll() {
    local i
    for i in $(seq 1 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

window_not_shown() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Waits until no window with this title is on screen.
wait_window_gone() {
    poll window_not_shown "$1" || fail "window '$1' is still on screen"
}

file_holds() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; }

# Waits until the file holds exactly this text, as a save by the program leaves it.
wait_file_holds() {
    poll file_holds "$1" "$2" || fail "$1 holds '$(cat "$1" 2>&1)', expected '$2'"
}

# Waits until the program has ended and sets APP_STATUS to its exit status.
wait_program_end() {
    local i
    for i in $(seq 1 100); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            APP_STATUS=0
            wait "$APP_PID" || APP_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    fail "the program is still running"
}

# Waits until the program has ended and checks that it ended cleanly.
wait_program_exit() {
    wait_program_end
    expect_status_zero
}

# Fails unless the program, ended, ended with status 0, saying what it wrote to standard error
# (a sanitizer's report, Qt's warnings) if anything.
expect_status_zero() {
    local errors
    [ "$APP_STATUS" -ne 0 ] || return 0
    errors=$(cat "$APP_ERR")
    fail "the program ended with status $APP_STATUS${errors:+; its standard error:
$errors}"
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

# Clicks the middle of a control given by its design place in twips (left top width height) in a
# window whose client area is designed as client_width x client_height twips, with mouse button 1
# or the one given last. The window may be drawn larger than the design, so the scale is measured
# from its width; the menu bar is whatever the window has above its client area.
click_twips() {
    local window=$1 client_width=$2 client_height=$3 left=$4 top=$5 width=$6 height=$7
    local button=${8:-1}
    local size x y
    size=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/^WIDTH=/ {w = $2} /^HEIGHT=/ {h = $2} END {print w, h}')
    read -r x y < <(awk -v size="$size" -v cw="$client_width" -v ch="$client_height" \
        -v l="$left" -v t="$top" -v w="$width" -v h="$height" 'BEGIN {
            split(size, s, " "); scale = s[1] / cw; menu = s[2] - ch * scale
            printf "%d %d\n", (l + w / 2) * scale, menu + (t + h / 2) * scale }')
    xdotool mousemove --window "$window" "$x" "$y" click "$button"
    sleep 0.3
}

# How many windows with exactly this title are on screen.
window_count() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

window_count_is() { [ "$(window_count "$1")" = "$2" ]; }

# Waits until exactly this many windows with this title are on screen.
wait_window_count() {
    poll window_count_is "$1" "$2" ||
        fail "$(window_count "$1") windows titled '$1', expected $2"
}

# Starts the program and switches it to the time window with its View shortcut.
start_on_time_window() {
    start_display
    start_program
    wait_window "Temprature converter" >/dev/null
    keys ctrl+F2
    wait_window "Number to Time Converter" >/dev/null
}
