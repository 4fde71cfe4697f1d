# A local stand-in for the Bank of Israel, and the program told to fetch today's rate from it: it
# serves yesterday's representative rate, 3.657841 shekels to the dollar. Source it after
# e2e_lib.sh.

# Starts the server; sets BANK_DAY to the rate's day and SERVER_LOG to the server's log of requests.
start_bank_server() {
    BANK_DAY=$(date -d yesterday +%F)
    mkdir -p "$E2E_DIR/bank"
    cat >"$E2E_DIR/bank/rates.csv" <<CSV
SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,RELEASE_STATUS
RER_USD_ILS,D,USD,ILS,ILS,OF00,BOI_MRKT,V,F,Y,0,,$BANK_DAY,3.657841,YP
CSV
    serve_folder "$E2E_DIR/bank"
    # The server ignores the query the program adds to the bank's address.
    PROGRAM_ENV+=(CONVERTER_BOI_URL="http://127.0.0.1:$SERVER_PORT/rates.csv?format=csv")
}
