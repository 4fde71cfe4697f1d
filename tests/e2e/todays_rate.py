"""The currency window of the running program read and used through AT-SPI, for todays_rate.sh:
`fetch DAY` asks the Bank of Israel, the default, for today's rate and sees it taken; `switch DAY`
sees it read back at the next start, chooses the European Central Bank and takes its rate;
`reread DAY` sees that rate, and the choice, read back at the next start. DAY is the day as the
program writes it. Each ends the program with File > Exit."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_driver import Failure, application, find, key, poll, press, wait_frame  # noqa: E402

TITLE = "Currency Converter"
BANK_OF_ISRAEL = {
    "caption": "Current currency: 1 $USD = 3.672 \u20aaNis",
    "origin": "Bank of Israel representative rate of ",
    "command": "Fetches today's representative rate from the Bank of Israel",
    "choice": "Bank of Israel (representative rate)",
}
EUROPEAN_CENTRAL_BANK = {
    "caption": "Current currency: 1 $USD = 3.657841 \u20aaNis",
    "origin": "European Central Bank reference rate of ",
    "command": "Fetches today's reference rate from the European Central Bank",
    "choice": "European Central Bank (reference rate)",
}


def currency_window():
    poll("the program on the accessibility bus", application)
    wait_frame("Temprature converter")
    key("Temprature converter", "ctrl+F3")
    return wait_frame(TITLE)


def expect_fetched(frame, bank, day):
    caption = find(frame, pyatspi.ROLE_LABEL, bank["caption"])
    poll("the rate to be described as " + bank["origin"] + day,
         lambda: caption.description == bank["origin"] + day)


def expect_chosen(frame, bank):
    # A choice just made reaches the accessibility bus when the program next turns.
    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Today's rate")
    poll("the button to say it fetches from " + bank["choice"],
         lambda: button.description == bank["command"])
    choice = find(frame, pyatspi.ROLE_MENU_ITEM, bank["choice"])
    poll("'%s' to be checked" % bank["choice"],
         lambda: choice.getState().contains(pyatspi.STATE_CHECKED))


def fetch_from(frame, bank, day):
    expect_chosen(frame, bank)
    key(TITLE, "ctrl+r")
    expect_fetched(frame, bank, day)


def fetch(day):
    frame = currency_window()
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 4.21 \u20aaNis")
    fetch_from(frame, BANK_OF_ISRAEL, day)
    key(TITLE, "ctrl+x")


def switch(day):
    frame = currency_window()
    expect_fetched(frame, BANK_OF_ISRAEL, day)
    press(find(frame, pyatspi.ROLE_MENU_ITEM, EUROPEAN_CENTRAL_BANK["choice"]))
    fetch_from(frame, EUROPEAN_CENTRAL_BANK, day)
    key(TITLE, "ctrl+x")


def reread(day):
    frame = currency_window()
    expect_fetched(frame, EUROPEAN_CENTRAL_BANK, day)
    expect_chosen(frame, EUROPEAN_CENTRAL_BANK)
    key(TITLE, "ctrl+x")


if __name__ == "__main__":
    try:
        {"fetch": fetch, "switch": switch, "reread": reread}[sys.argv[1]](sys.argv[2])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
