#!/usr/bin/env bash
# The first visit to the currency window asks for the rate while the temperature window is still
# on screen, and keeps the answer in CC.ini beside the program; the next run finds it there and
# asks nothing.
source "$(dirname "$0")/e2e_lib.sh"

# Waits for the currency window, failing at once if the rate prompt shows instead.
wait_currency_window_unasked() {
    local i
    for i in $(seq 1 150); do
        xdotool search --onlyvisible --name '^New Currency$' >/dev/null 2>&1 &&
            fail "the rate was asked for again although CC.ini holds it"
        xdotool search --onlyvisible --name '^Currency Converter$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no window titled 'Currency Converter' appeared"
}

start_display
start_program
wait_window "Temprature converter" >/dev/null

keys ctrl+F3
wait_window "New Currency" >/dev/null
xdotool search --onlyvisible --name '^Temprature converter$' >/dev/null 2>&1 ||
    fail "the temperature window closed before the rate was given"
[ ! -e "$APP_DIR/CC.ini" ] || fail "CC.ini was written before the rate was given"
type_text 4.21
keys Return
wait_window "Currency Converter" >/dev/null
wait_window_gone "Temprature converter"
printf '4.21|' | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")', expected '4.21|'"

keys ctrl+x
wait_program_exit

launch_program
wait_window "Temprature converter" >/dev/null
keys ctrl+F3
wait_currency_window_unasked
wait_window "Currency Converter" >/dev/null
keys ctrl+x
wait_program_exit
printf '4.21|' | cmp -s - "$APP_DIR/CC.ini" || fail "CC.ini changed on the second run"
echo "currency rate: ok"
