"""The currency window of the running program with the euro chosen, used through AT-SPI for
currency_choice.sh. Each step ends the program with File > Exit.

    currency_choice.py online DAY RATE AMOUNT CONVERTED POINT
        chooses the euro under Options > Currency with the keyboard, declines the rate asked for
        it, takes today's rate (Ctrl+R), sees RATE of DAY in the caption, converts AMOUNT to the
        sentence CONVERTED, and opens Rate History (Ctrl+H) until it has drawn the span with POINT
        (what a screen reader hears of the latest day) chosen; prints what the chart says of its
        rates.
    currency_choice.py offline RATE POINT SUMMARY
        at the next start, with the bank out of reach: the euro and its RATE read back, and Rate
        History drawn from the rates kept, the chart saying SUMMARY with POINT chosen, and saying
        that the newest days could not be fetched.
"""

import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_driver import (Failure, activate, application, box_text, descendants, find,  # noqa: E402
                          key, poll, press, showing, top_level, wait_box, wait_frame)

TITLE = "Currency Converter"
DIALOG = "Rate History"
EURO = "Euro (EUR)"
NOT_FETCHED = "Shown are the rates kept earlier; those from "


def currency_window():
    poll("the program on the accessibility bus", application)
    wait_frame("Temprature converter")
    key("Temprature converter", "ctrl+F3")
    return wait_frame(TITLE)


def typed(keys):
    """Keys to whatever has the keyboard now, an open menu included, which giving the window the
    focus again could close."""
    subprocess.run(["xdotool", "key", "--delay", "60", keys], check=True)


def choose_euro(frame):
    """Options > Currency > Euro, by keys as a person would: Alt+O, C opens the submenu on its
    first item, the dollar, and the euro is the next."""
    activate(TITLE)
    typed("alt+o")
    poll("the Options menu to open", lambda: any(node.name == "Currency" and showing(node)
                                                 for node in descendants(frame)))
    typed("c")
    euro = find(frame, pyatspi.ROLE_MENU_ITEM, EURO)
    poll("the Currency menu to open", lambda: showing(euro))
    typed("Down")
    typed("Return")
    poll("'%s' to be checked" % EURO, lambda: euro.getState().contains(pyatspi.STATE_CHECKED))


def expect_caption(frame, rate, day=None):
    caption = find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 \u20acEUR = %s \u20aaNis" % rate)
    if day is not None:
        origin = "Bank of Israel representative rate of " + day
        poll("the rate to be described as " + origin, lambda: caption.description == origin)


def open_history():
    key(TITLE, "ctrl+h")
    return poll("the dialog '%s'" % DIALOG, lambda: top_level({pyatspi.ROLE_DIALOG}, DIALOG))


def drawn_chart(dialog, point):
    """The chart once it has drawn its rates, the latest day chosen."""
    chart = poll("the chart", lambda: next((node for node in descendants(dialog)
                                             if node.getRole() == pyatspi.ROLE_CHART), None))
    poll("the chart to choose '%s'" % point, lambda: chart.name == point)
    return chart


def close_history():
    key(DIALOG, "Escape")
    poll("the dialog to close", lambda: top_level({pyatspi.ROLE_DIALOG}, DIALOG) is None)
    key(TITLE, "ctrl+x")


def online(day, rate, amount, converted, point):
    frame = currency_window()
    choose_euro(frame)
    # The euro has no rate yet: the program asks for one, and this user fetches it instead.
    prompt = wait_box("New Currency", "Enter new currency please")
    press(find(prompt, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
    poll("the prompt to close", lambda: not showing(prompt))
    find(frame, pyatspi.ROLE_RADIO_BUTTON, "Euros to new shekels")

    key(TITLE, "ctrl+r")
    expect_caption(frame, rate, day)

    field = find(frame, pyatspi.ROLE_TEXT, "Number to convert")
    field.queryComponent().grabFocus()
    poll("the field to take the keyboard",
         lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "60", amount], check=True)
    poll("the field to hold %r" % amount, lambda: box_text(field) == amount)
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    find(frame, pyatspi.ROLE_LABEL, converted)

    chart = drawn_chart(open_history(), point)
    print(chart.description)
    close_history()


def offline(rate, point, summary):
    frame = currency_window()
    expect_caption(frame, rate)
    dialog = open_history()
    chart = drawn_chart(dialog, point)
    if chart.description != summary:
        raise Failure("the chart says %r, expected %r" % (chart.description, summary))
    poll("the dialog to say the newest days could not be fetched",
         lambda: any(node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(NOT_FETCHED)
                     for node in descendants(dialog)))
    close_history()


if __name__ == "__main__":
    try:
        {"online": online, "offline": offline}[sys.argv[1]](*sys.argv[2:])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
