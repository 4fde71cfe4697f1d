"""Uses the running converter through AT-SPI alone, as a screen reader user's tools would: finds
each control by its role and accessible name, types through the EditableText interface, presses
buttons and menu items through the Action interface, reads results through Text and names, and
answers the program's boxes. Every result must also be announced: a label by a change of its name,
a text box by a change of its text.

Run with Debian's /usr/bin/python3 (pyatspi), inside the D-Bus session of the accessibility bus,
with DISPLAY set. Its one argument names a file it creates once it listens; start the program
(with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) only then, as a screen reader runs before the programs
it reads: the program learns at its start which events anyone listens to.
"""

import subprocess
import sys

import pyatspi

from atspi_driver import (answer, box_text, expect, expect_announced, fail, find, has_focus,
                          poll, press, type_into, wait_box, wait_frame, walk)


# The keyboard, through the X server


def activate(window_title):
    """Gives the window the keyboard, as the window manager would once a box over it closes; the
    test display has no window manager."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % window_title],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        fail("no X window titled '%s'" % window_title)
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], check=False)


def key(window_title, keys):
    """Presses keys in the window with this title, as the user's keyboard would."""
    activate(window_title)
    subprocess.run(["xdotool", "key", "--delay", "60", keys], check=True)


# The walk


def temperature():
    """Converts 100 degrees Celsius to Fahrenheit in the window the program starts with. Returns
    the window."""
    frame = wait_frame("Temprature converter")
    value = find(frame, pyatspi.ROLE_TEXT, "Temperature to convert")
    poll("the focus in the temperature input", lambda: has_focus(value))
    expect("the input's description", value.description,
           "Only digits, space, point and minus are accepted")
    type_into(value, "100")
    direction = find(frame, pyatspi.ROLE_RADIO_BUTTON, "Celsius to Fahrenheit")
    press(direction)
    poll("Celsius to Fahrenheit to be selected",
         lambda: direction.getState().contains(pyatspi.STATE_CHECKED))
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    result = find(frame, pyatspi.ROLE_TEXT, "Converted temperature")
    poll("the result 212", lambda: box_text(result) == "212")
    expect_announced("the result 212", "object:text-changed:insert", pyatspi.ROLE_TEXT,
                     "Converted temperature", "212")
    return frame


TIME_TITLE = "Number to Time Converter"
BREAKDOWN = "1 hour, 1 Minute, 1 second."


def time_breakdown():
    """Opens the time window from the temperature window's View menu and breaks 3661 seconds
    down. Returns the window and its input."""
    press(find(wait_frame("Temprature converter"), pyatspi.ROLE_MENU_ITEM,
               "Numbers to Time converter"))
    frame = wait_frame(TIME_TITLE)
    seconds = find(frame, pyatspi.ROLE_TEXT, "Seconds to convert")
    poll("the focus in the seconds input", lambda: has_focus(seconds))

    type_into(seconds, "3661")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    find(frame, pyatspi.ROLE_LABEL, BREAKDOWN)
    expect_announced("the breakdown", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, BREAKDOWN)
    return frame, seconds


def time_window():
    frame, seconds = time_breakdown()
    # A screen reader hears the mark on the window's own View item and on the mode in force
    # alone. (Qt's bridge does not tell whether an item is checkable.)
    for name, marked in (("Temperature converter", False), ("Numbers to Time converter", True),
                         ("Currency converter", False), ("Number to Time Converter", True),
                         ("Time to Number Converter", False)):
        item = find(frame, pyatspi.ROLE_MENU_ITEM, name)
        expect("the mark of the item '%s'" % name,
               item.getState().contains(pyatspi.STATE_CHECKED), marked)
    type_into(seconds, "")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    answer(wait_box(TIME_TITLE, "You have to enter a value to convert"))
    activate(TIME_TITLE)
    poll("the focus back in the seconds input", lambda: has_focus(seconds))
    find(frame, pyatspi.ROLE_LABEL, BREAKDOWN)  # the earlier result stays


def currency_conversion():
    """Answers the rate prompt that the currency window opens with, the first time, and converts
    100 dollars at that rate. Returns the window."""
    prompt = wait_box("New Currency", "Enter new currency please")
    type_into(find(prompt, pyatspi.ROLE_TEXT, "Enter new currency please"), "4.21")
    answer(prompt)

    frame = wait_frame("Currency Converter")
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 4.21 \u20aaNis")
    amount = find(frame, pyatspi.ROLE_TEXT, "Number to convert")
    poll("the focus in the amount input", lambda: has_focus(amount))
    type_into(amount, "100")
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Convert"))
    sentence = "Converted value: 100 $USD = 421 \u20aaNis"
    find(frame, pyatspi.ROLE_LABEL, sentence)
    expect_announced("the converted value", "object:property-change:accessible-name",
                     pyatspi.ROLE_LABEL, sentence)
    return frame


def currency():
    # The menu item would wait for the rate prompt that the switch opens: the shortcut does not.
    key(TIME_TITLE, "ctrl+F3")
    currency_conversion()


if __name__ == "__main__":
    sys.exit(walk(sys.argv[1], (("temperature window", temperature), ("time window", time_window),
                                ("currency window", currency))))
