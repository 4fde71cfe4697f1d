"""Rate History of the running program, used through AT-SPI for rate_history.sh: opened from the
currency window's Options menu, its span drawn with the latest day chosen, two days back with the
Left key, then two more, the day two back typed into the Day field as it shows days, dashes and
all, and taken with Enter; that day's rate used, and the window's caption and its description read
back. Ends the program with File > Exit.

    rate_history.py LATEST CHOSEN RATE ORIGIN DAY

LATEST and CHOSEN are what a screen reader hears of the chart ("2026-12-11: 3.6720"), RATE the
chosen day's rate as the caption shows it, ORIGIN the caption's description, DAY the chosen day as
the field shows it (2026-12-11).
"""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_driver import (Failure, application, descendants, expect, find, key, poll, press,  # noqa: E402
                          showing, top_level, wait_frame)

TITLE = "Currency Converter"
DIALOG = "Rate History"


def named(root, name):
    """The control on screen with this accessible name, whatever its role."""
    return poll("something named '%s'" % name,
                lambda: next((node for node in descendants(root)
                              if node.name == name and showing(node)), None))


def main(latest, chosen, rate, origin, day):
    poll("the program on the accessibility bus", application)
    wait_frame("Temprature converter")
    key("Temprature converter", "ctrl+F3")
    frame = wait_frame(TITLE)
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 4.21 \u20aaNis")

    press(find(frame, pyatspi.ROLE_MENU_ITEM, "Rate History\u2026"))
    dialog = poll("the dialog '%s'" % DIALOG, lambda: top_level({pyatspi.ROLE_DIALOG}, DIALOG))
    chart = named(dialog, latest)
    if not chart.getState().contains(pyatspi.STATE_FOCUSED):
        raise Failure("the chart does not have the keyboard")
    key(DIALOG, "Left")
    key(DIALOG, "Left")
    named(dialog, chosen)
    key(DIALOG, "Left")
    key(DIALOG, "Left")
    poll("the chart to leave the day chosen", lambda: chart.name != chosen)
    # Into the Day field, the day typed key by key: a dash is no more than a character of it.
    key(DIALOG, "Tab")
    for character in day:
        key(DIALOG, "minus" if character == "-" else character)
    key(DIALOG, "Return")
    named(dialog, chosen)
    press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Use This Rate"))
    poll("the dialog to close", lambda: top_level({pyatspi.ROLE_DIALOG}, DIALOG) is None)

    caption = find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = %s \u20aaNis" % rate)
    expect("the rate's description", caption.description, origin)
    key(TITLE, "ctrl+x")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:6])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
