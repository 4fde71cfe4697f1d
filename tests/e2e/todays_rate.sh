#!/usr/bin/env bash
# The real program fetches today's rate, when asked, from a local server that plays the bank's
# part: the caption, its description and CC.ini show the new rate, and the program started again
# reads them back. xdotool cannot read a label, so the window is read through AT-SPI.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/../accessibility/atspi_session.sh"
read_window() { (in_desktop "$PYTHON" "$here/todays_rate.py" "$@") || fail "the window: $*"; }

# Yesterday's file: 3.9512 shekels and 1.0802 dollars to the euro, 3.657841 shekels to the dollar.
day=$(date -d yesterday +%F)
mkdir -p "$E2E_DIR/bank"
cat >"$E2E_DIR/bank/eurofxref-daily.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='$day'>
			<Cube currency='USD' rate='1.0802'/>
			<Cube currency='JPY' rate='162.43'/>
			<Cube currency='ILS' rate='3.9512'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
XML
"$PYTHON" -u -m http.server 0 --bind 127.0.0.1 --directory "$E2E_DIR/bank" >"$E2E_DIR/server.log" 2>&1 &
E2E_PIDS+=($!)
port=
for i in $(seq 1 100); do
    port=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\).*/\1/p' "$E2E_DIR/server.log")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the local server did not start: $(cat "$E2E_DIR/server.log")"
PROGRAM_ENV+=(CONVERTER_RATE_URL="http://127.0.0.1:$port/eurofxref-daily.xml")

start_accessibility_bus
start_display
APP_DIR="$E2E_DIR/app"
mkdir -p "$APP_DIR"
printf '4.21|' >"$APP_DIR/CC.ini"
start_program

read_window fetch "$day"
wait_program_exit
printf '3.657841|' | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")', expected '3.657841|'"
grep -c 'GET /eurofxref-daily.xml' "$E2E_DIR/server.log" | grep -qx 1 ||
    fail "the server was not asked exactly once: $(cat "$E2E_DIR/server.log")"

launch_program
read_window reread "$day"
wait_program_exit
grep -c 'GET /eurofxref-daily.xml' "$E2E_DIR/server.log" | grep -qx 1 ||
    fail "the program started again asked the server unasked"
echo "today's rate: ok"
