"""Chooses View items and File > Exit through AT-SPI on the window behind a modal box, as a screen
reader or voice control does: Qt's bridge runs a menu item's action whatever box is up. A switch
chosen then waits for the box to be answered; Exit ends the program at once, dropping the box.

Run as atspi_walkthrough.py is, with the scenario as its second argument:
  boxes          the first-run prompt with View, then the Change prompt with View and with Exit;
  error-box      a Today's Rate error box with View and with Exit (the rate's address refuses);
  first-run-exit the first-run prompt with Exit.
"""

import sys

import pyatspi

from atspi_driver import (answer, application, expect, find, poll, press, press_and_go_on,
                          showing, type_into, wait_box, wait_frame, walk)

TEMPERATURE = "Temprature converter"
TIME = "Number to Time Converter"
CURRENCY = "Currency Converter"
RATE_PROMPT = ("New Currency", "Enter new currency please")
FETCH_FAILED = (CURRENCY, "Today's rate could not be fetched")
ITEMS = {TEMPERATURE: "Temperature converter", TIME: "Numbers to Time converter",
         CURRENCY: "Currency converter"}
CHANGE = (pyatspi.ROLE_PUSH_BUTTON, "Change currency")
TODAYS_RATE = (pyatspi.ROLE_PUSH_BUTTON, "Today's rate")


def item(window, name):
    return find(wait_frame(window), pyatspi.ROLE_MENU_ITEM, name)


def open_box(window, control, box):
    """Presses a control of the window that opens a box, which the press then waits for."""
    press_and_go_on(find(wait_frame(window), *control))
    return wait_box(*box)


def first_run_prompt(window):
    """View > Currency from the window, without CC.ini: the currency window, opening, asks."""
    press_and_go_on(item(window, ITEMS[CURRENCY]))
    return wait_box(*RATE_PROMPT)


def type_rate(box, rate):
    """Types the rate into the box, where it is a prompt."""
    for field in pyatspi.utils.findAllDescendants(
            box, lambda node: node.getRole() == pyatspi.ROLE_TEXT):
        type_into(field, rate)


def switch_waits(box, window, target, rate=None):
    """Chooses View > target behind the box: once the command has run, the box and the window are
    still up; answering the box, with the rate where it asks for one, brings the target."""
    press(item(window, ITEMS[target]))
    expect("the box after View > " + target, showing(box), True)
    expect("the window behind the box", showing(wait_frame(window)), True)
    type_rate(box, rate)
    answer(box)
    wait_frame(target)


def exit_ends(box, window):
    """Chooses File > Exit behind the box, with a rate typed into a prompt: the program ends."""
    type_rate(box, "9")
    press_and_go_on(item(window, "Exit"))
    poll("the program to end", lambda: application() is None)


def boxes():
    switch_waits(first_run_prompt(TEMPERATURE), TEMPERATURE, TIME, "4.21")
    press(item(TIME, ITEMS[CURRENCY]))
    switch_waits(open_box(CURRENCY, CHANGE, RATE_PROMPT), CURRENCY, TEMPERATURE, "3.5")
    press(item(TEMPERATURE, ITEMS[CURRENCY]))
    exit_ends(open_box(CURRENCY, CHANGE, RATE_PROMPT), CURRENCY)


def error_box():
    press(item(TEMPERATURE, ITEMS[CURRENCY]))
    switch_waits(open_box(CURRENCY, TODAYS_RATE, FETCH_FAILED), CURRENCY, TEMPERATURE)
    press(item(TEMPERATURE, ITEMS[CURRENCY]))
    exit_ends(open_box(CURRENCY, TODAYS_RATE, FETCH_FAILED), CURRENCY)


def first_run_exit():
    exit_ends(first_run_prompt(TEMPERATURE), TEMPERATURE)


if __name__ == "__main__":
    scenario = {"boxes": boxes, "error-box": error_box, "first-run-exit": first_run_exit}
    sys.exit(walk(sys.argv[1], ((sys.argv[2], scenario[sys.argv[2]]),)))
