#!/usr/bin/env bash
# The first visit to the currency window asks for the rate while the temperature window is still
# on screen, and keeps the answer in CC.ini beside the program, even in a folder whose name is not
# valid UTF-8; the next run finds it there and asks nothing. Under a file-size limit, Change says
# the rate could not be saved, keeps the old file, and the program goes on.
source "$(dirname "$0")/e2e_lib.sh"

# The per-user folder, which this copy must leave alone.
user_rate_file="$E2E_HOME/.config/converter/CC.ini"

start_display
# "café" in Latin-1: a name the system gives as bytes that no UTF-8 text holds.
APP_DIR="$E2E_DIR/caf"$'\xe9'
mkdir -p "$APP_DIR"
cp "$CONVERTER" "$APP_DIR/converter"
launch_program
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
[ ! -e "${user_rate_file%/*}" ] || fail "the per-user folder was made"

launch_program
prlimit --pid "$APP_PID" --fsize=3
wait_window "Temprature converter" >/dev/null
keys ctrl+F3
wait_currency_window_unasked
# From the amount field back past Today's Rate to Change, and press it.
keys shift+Tab shift+Tab space
wait_window "New Currency" >/dev/null
type_text 3.8
keys Return
# The box is titled as the window is.
wait_window_count "Currency Converter" 2
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended when the rate could not be saved"
printf '4.21|' | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")' after a failed save, expected '4.21|'"
keys Return
wait_window_count "Currency Converter" 1
wait_window "Currency Converter" >/dev/null
keys ctrl+x
wait_program_exit
# The windows' places are saved at the end of every run, beside CC.ini.
[ "$(ls -A "$APP_DIR")" = "$(printf 'CC.ini\nconverter\nwindow-places.txt')" ] ||
    fail "the failed save left files behind: $(ls -A "$APP_DIR")"
echo "currency rate: ok"
