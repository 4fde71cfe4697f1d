# A local stand-in for the Bank of Israel, and the program told to fetch today's rate from it: it
# serves yesterday's representative rate, 3.657841 shekels to the dollar. Source it after
# e2e_lib.sh.

# Starts the server; sets BANK_DAY to the rate's day and SERVER_LOG to the server's log of requests.
start_bank_server() {
    BANK_DAY=$(date -d yesterday +%F)
    mkdir -p "$E2E_DIR/bank"
    boi_rates_csv "$BANK_DAY" 3.657841 >"$E2E_DIR/bank/rates.csv"
    serve_folder "$E2E_DIR/bank"
    # The server ignores the query the program adds to the bank's address.
    PROGRAM_ENV+=(CONVERTER_BOI_URL="http://127.0.0.1:$SERVER_PORT/rates.csv?format=csv")
}
