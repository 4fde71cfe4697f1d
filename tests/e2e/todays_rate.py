"""The currency window of the running program read and used through AT-SPI, for todays_rate.sh:
`fetch DAY` asks for today's rate and sees it taken, `reread DAY` sees it read back at the next
start. Each ends the program with File > Exit."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_driver import Failure, application, expect, find, key, poll, wait_frame  # noqa: E402

TITLE = "Currency Converter"
FETCHED = "Current currency: 1 $USD = 3.657841 \u20aaNis"


def currency_window():
    poll("the program on the accessibility bus", application)
    wait_frame("Temprature converter")
    key("Temprature converter", "ctrl+F3")
    return wait_frame(TITLE)


def expect_fetched(frame, day):
    caption = find(frame, pyatspi.ROLE_LABEL, FETCHED)
    expect("the rate's description", caption.description,
           "European Central Bank reference rate of " + day)


def fetch(day):
    frame = currency_window()
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 4.21 \u20aaNis")
    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Today's rate")
    expect("the button's description", button.description,
           "Fetches today's reference rate from the European Central Bank")
    key(TITLE, "ctrl+r")
    expect_fetched(frame, day)
    key(TITLE, "ctrl+x")


def reread(day):
    expect_fetched(currency_window(), day)
    key(TITLE, "ctrl+x")


if __name__ == "__main__":
    try:
        {"fetch": fetch, "reread": reread}[sys.argv[1]](sys.argv[2])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
