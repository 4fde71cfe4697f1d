#!/usr/bin/env bash
# Rate History in the real program, against a local stand-in for the Bank of Israel that serves
# the rates of the last 100 days: opened from the Options menu, a day chosen with the keyboard on
# the chart and typed into the Day field, its rate used. CC.ini and the origin file hold it, and the caption, read back through AT-SPI, shows
# it with the bank and the day.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/../accessibility/atspi_session.sh"

mkdir -p "$E2E_DIR/bank"
"$PYTHON" "$here/boi_span.py" 100 >"$E2E_DIR/bank/rates.csv"
serve_folder "$E2E_DIR/bank"
PROGRAM_ENV+=(CONVERTER_BOI_URL="http://127.0.0.1:$SERVER_PORT/rates.csv?format=csv")

# What the chart says of a line of the answer, counted from its end: the day as English writes it
# in short, then the rate with four decimals.
day_of() { tail -n "$1" "$E2E_DIR/bank/rates.csv" | head -n 1 | cut -d, -f13; }
rate_of() { tail -n "$1" "$E2E_DIR/bank/rates.csv" | head -n 1 | cut -d, -f14; }
heard() { printf '%s: %.4f' "$(date -d "$(day_of "$1")" +%F)" "$(rate_of "$1")"; }
# The day two business days back; the caption shows its rate as Change would, without the
# trailing zeros.
chosen_day=$(day_of 3)
chosen_rate=$(rate_of 3 | sed 's/0*$//; s/\.$//')

start_program_with_rate 4.21

(in_desktop "$PYTHON" "$here/rate_history.py" "$(heard 1)" "$(heard 3)" "$chosen_rate" \
    "Bank of Israel representative rate of $(date -d "$chosen_day" +%F)" \
    "$(date -d "$chosen_day" +%F)") || {
    cat "$E2E_DIR"/app.* >&2
    fail "Rate History could not be used through AT-SPI"
}
wait_program_exit

printf '%s|' "$chosen_rate" | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")', expected '$chosen_rate|'"
printf 'boi %s %s\n' "$chosen_day" "$chosen_rate" | cmp -s - "$APP_DIR/rate-source.txt" ||
    fail "the origin file holds '$(cat -A "$APP_DIR/rate-source.txt")'"
from=$(date -d '100 days ago' +%F)
to=$(date +%F)
[ "$(grep -c "GET /rates.csv?format=csv&startperiod=$from&endperiod=$to " "$SERVER_LOG")" = 1 ] &&
    [ "$(grep -c GET "$SERVER_LOG")" = 1 ] ||
    fail "the bank was not asked once for the last 100 days: $(cat "$SERVER_LOG")"
# What it fetched is kept in the user's cache folder, the chosen day's rate among it.
kept="$E2E_HOME/.cache/converter/boi-rates.txt"
[ "$(head -n 1 "$kept")" = "converter-kept-rates 1" ] && grep -q "^rate USD $chosen_day " "$kept" ||
    fail "the rates fetched were not kept: $(head -c 300 "$kept" 2>&1)"
echo "rate history: ok"
