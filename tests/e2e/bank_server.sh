# A local server that plays the bank's part for today's rate, and the program told to fetch from
# it: it serves yesterday's daily file, where a euro buys 1.0802 dollars and 3.9512 shekels, so
# 3.657841 shekels to the dollar. Source it after e2e_lib.sh.

# Starts the server; sets BANK_DAY to the file's day and BANK_LOG to the server's log of requests.
start_bank_server() {
    local port= i
    BANK_DAY=$(date -d yesterday +%F)
    BANK_LOG="$E2E_DIR/server.log"
    mkdir -p "$E2E_DIR/bank"
    cat >"$E2E_DIR/bank/eurofxref-daily.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='$BANK_DAY'>
			<Cube currency='USD' rate='1.0802'/>
			<Cube currency='JPY' rate='162.43'/>
			<Cube currency='ILS' rate='3.9512'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
XML
    /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$E2E_DIR/bank" \
        >"$BANK_LOG" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 100); do
        port=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\).*/\1/p' "$BANK_LOG")
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] || fail "the local server did not start: $(cat "$BANK_LOG")"
    PROGRAM_ENV+=(CONVERTER_RATE_URL="http://127.0.0.1:$port/eurofxref-daily.xml")
}
