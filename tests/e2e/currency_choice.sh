#!/usr/bin/env bash
# The euro in the real program: chosen under Options > Currency with the keyboard, its rate taken
# from a local stand-in for the Bank of Israel (asked for the euro's series, never the dollar's),
# an amount converted, and Rate History drawn, all read back through AT-SPI; rates.txt holds the
# euro's rate and CC.ini the dollar's as before. Started again with the bank out of reach, the
# program reads the euro and its rate back, and Rate History draws what was kept of the euro's
# rates and says the newest days could not be fetched.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/../accessibility/atspi_session.sh"
use_window() { (in_desktop "$PYTHON" "$here/currency_choice.py" "$@") || fail "the window: $1"; }

# The bank's address names the dollar's series; the program asks for the euro's in its place.
mkdir -p "$E2E_DIR/bank"
"$PYTHON" "$here/boi_span.py" 100 EUR 4.0 >"$E2E_DIR/bank/RER_EUR_ILS"
serve_folder "$E2E_DIR/bank"
PROGRAM_ENV+=(CONVERTER_BOI_URL="http://127.0.0.1:$SERVER_PORT/RER_USD_ILS?format=csv")
server_pid=${E2E_PIDS[-1]}

# The latest day served and its rate, as the caption writes it (without trailing zeros) and as a
# screen reader hears it on the chart; ten euros at it, as the window writes the sum.
latest=$(tail -n 1 "$E2E_DIR/bank/RER_EUR_ILS")
day=$(cut -d, -f13 <<<"$latest")
served=$(cut -d, -f14 <<<"$latest")
rate=$(sed 's/0*$//; s/\.$//' <<<"$served")
point=$(printf '%s: %.4f' "$day" "$served")
converted="Converted value: 10 €EUR = $(awk -v rate="$served" 'BEGIN { printf "%.7g", 10 * rate }') ₪Nis"

start_program_with_rate 4.21

summary=$(use_window online "$day" "$rate" 10 "$converted" "$point")
wait_program_exit
[[ $summary =~ ^([0-9]+)\ rates\ from\  ]] && [ "${BASH_REMATCH[1]}" -gt 1 ] ||
    fail "the chart says '$summary', not its rates"

printf '4.21|' | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")', expected the dollar's '4.21|'"
printf 'EUR %s boi %s\n' "$rate" "$day" | cmp -s - "$APP_DIR/rates.txt" ||
    fail "rates.txt holds '$(cat -A "$APP_DIR/rates.txt" 2>&1)'"
printf 'EUR' | cmp -s - <(tr -d '\r\n' <"$APP_DIR/rate-currency.txt") ||
    fail "the choice was not kept: '$(cat -A "$APP_DIR/rate-currency.txt" 2>&1)'"
# Today's rate, then the span Rate History draws, each of the euro's series once.
from=$(date -d '100 days ago' +%F)
to=$(date +%F)
requests=$(grep -o '"GET [^"]*"' "$SERVER_LOG")
expected=$(printf '"GET /RER_EUR_ILS?format=csv&lastNObservations=1 HTTP/1.1"\n"GET /RER_EUR_ILS?format=csv&startperiod=%s&endperiod=%s HTTP/1.1"' "$from" "$to")
[ "$requests" = "$expected" ] || fail "the bank was asked for: $requests"
kept="$E2E_HOME/.cache/converter/boi-rates.txt"
grep -q "^rate EUR $day " "$kept" && ! grep -q "^rate USD " "$kept" ||
    fail "the euro's rates were not kept: $(head -c 300 "$kept" 2>&1)"

# The bank out of reach: the port no longer answers.
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
launch_program
use_window offline "$rate" "$point" "$summary"
wait_program_exit
echo "currency choice: ok"
