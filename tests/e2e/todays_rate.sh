#!/usr/bin/env bash
# The real program fetches today's rate, when asked, from a local server that plays both banks'
# part: the Bank of Israel's by default, the European Central Bank's once chosen under Options >
# Rate Source. The caption, its description and CC.ini show the new rate, and the program started
# again reads them back, and the bank chosen. xdotool cannot read a label, so the window is read
# through AT-SPI.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/../accessibility/atspi_session.sh"
read_window() { (in_desktop "$PYTHON" "$here/todays_rate.py" "$@") || fail "the window: $*"; }

# Yesterday's answers: the Bank of Israel's 3.672 shekels to the dollar; the European Central
# Bank's 3.9512 shekels and 1.0802 dollars to the euro, 3.657841 shekels to the dollar.
day=$(date -d yesterday +%F)
mkdir -p "$E2E_DIR/bank"
boi_rates_csv "$day" 3.672 >"$E2E_DIR/bank/rates.csv"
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
serve_folder "$E2E_DIR/bank"
# The server ignores the query the program adds to the Bank of Israel's address.
PROGRAM_ENV+=(CONVERTER_BOI_URL="http://127.0.0.1:$SERVER_PORT/rates.csv?format=csv"
              CONVERTER_ECB_URL="http://127.0.0.1:$SERVER_PORT/eurofxref-daily.xml")
asked() { grep -cF "GET $1" "$SERVER_LOG"; }

start_program_with_rate 4.21

expect_rate() {
    printf '%s|' "$1" | cmp -s - "$APP_DIR/CC.ini" ||
        fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini")', expected '$1|'"
}

read_window fetch "$day"
wait_program_exit
expect_rate 3.672
[ "$(asked '/rates.csv?format=csv&lastNObservations=1 ')" = 1 ] && [ "$(asked /eurofxref)" = 0 ] ||
    fail "the Bank of Israel was not asked exactly once: $(cat "$SERVER_LOG")"

launch_program
read_window switch "$day"
wait_program_exit
expect_rate 3.657841
[ "$(asked /eurofxref-daily.xml)" = 1 ] ||
    fail "the European Central Bank was not asked exactly once: $(cat "$SERVER_LOG")"

launch_program
read_window reread "$day"
wait_program_exit
[ "$(asked /)" = 2 ] || fail "the program started again asked a server unasked"
echo "today's rate: ok"
