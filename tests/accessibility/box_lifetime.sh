#!/usr/bin/env bash
# Runs box_lifetime.py against the real program, started three times in one folder: View items and
# File > Exit chosen through AT-SPI behind the Change prompt, a Today's Rate error box and the
# first-run rate prompt. Each run ends with Exit chosen behind a box: the program must end with
# status 0 (under the sanitizers too), and a rate typed into that box is not written.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/atspi_session.sh"

# Nothing listens at that port: Today's Rate fails at once.
PROGRAM_ENV+=(CONVERTER_BOI_URL=http://127.0.0.1:9/rates.csv)
start_accessibility_bus
start_display
APP_DIR="$E2E_DIR/app"
copy_program "$APP_DIR"

# Runs the program once through the scenario and checks what CC.ini holds after: the bytes, or
# nothing for no file.
run() {
    local scenario=$1 rate=$2
    start_walk "$here/box_lifetime.py" "$scenario"
    launch_program
    finish_walk
    wait_program_exit
    if [ -z "$rate" ]; then
        [ ! -e "$APP_DIR/CC.ini" ] || fail "$scenario: CC.ini holds $(cat -A "$APP_DIR/CC.ini")"
    elif ! printf '%s' "$rate" | cmp -s - "$APP_DIR/CC.ini"; then
        fail "$scenario: CC.ini holds '$(cat -A "$APP_DIR/CC.ini" 2>&1)', expected '$rate'"
    fi
}

run boxes '3.5|'
run error-box '3.5|'
rm "$APP_DIR/CC.ini"
run first-run-exit ''
echo "boxes and windows through AT-SPI: ok"
