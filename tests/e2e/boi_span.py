"""Writes to standard output the Bank of Israel's answer for a span: its SDMX-CSV with the
representative rate of each business day (Monday to Friday) of the DAYS days before today, as the
local stand-in for the bank serves it to the end-to-end test and the screenshots. The rates rise
and fall the same way at every run.

    boi_span.py DAYS
"""

import datetime
import math
import sys

HEADER = ("SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,"
          "TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,"
          "RELEASE_STATUS")


def main(days):
    today = datetime.date.today()
    print(HEADER)
    published = 0
    for back in range(days, 0, -1):
        day = today - datetime.timedelta(days=back)
        if day.weekday() >= 5:
            continue
        rate = 3.70 + 0.06 * math.sin(published * 0.21) + 0.025 * math.cos(published * 0.67)
        print("RER_USD_ILS,D,USD,ILS,ILS,OF00,BOI_MRKT,V,F,Y,0,,%s,%.3f,YP" % (day.isoformat(), rate))
        published += 1


if __name__ == "__main__":
    main(int(sys.argv[1]))
