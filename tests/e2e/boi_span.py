"""Writes to standard output the Bank of Israel's answer for a span: its SDMX-CSV with the
representative rate of each business day (Monday to Friday) of the DAYS days before today, of the
US dollar or of the currency CODE (its ISO 4217 code, in its series RER_CODE_ILS) around BASE
shekels, as the local stand-in for the bank serves it to the end-to-end tests and the screenshots.
The rates rise and fall the same way at every run.

    boi_span.py DAYS [CODE BASE]
"""

import datetime
import math
import sys

HEADER = ("SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,"
          "TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,"
          "RELEASE_STATUS")


def main(days, code="USD", base=3.70):
    today = datetime.date.today()
    print(HEADER)
    published = 0
    for back in range(days, 0, -1):
        day = today - datetime.timedelta(days=back)
        if day.weekday() >= 5:
            continue
        rate = base + 0.06 * math.sin(published * 0.21) + 0.025 * math.cos(published * 0.67)
        print("RER_%s_ILS,D,%s,ILS,ILS,OF00,BOI_MRKT,V,F,Y,0,,%s,%.3f,YP"
              % (code, code, day.isoformat(), rate))
        published += 1


if __name__ == "__main__":
    if len(sys.argv) > 2:
        main(int(sys.argv[1]), sys.argv[2], float(sys.argv[3]))
    else:
        main(int(sys.argv[1]))
