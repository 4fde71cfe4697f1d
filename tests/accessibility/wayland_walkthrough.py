"""Uses the running converter on a Wayland compositor through AT-SPI alone: the walkthrough's
steps wherever they need no keyboard, since Wayland lets no client press keys in another, with
the temperature copied to the Wayland clipboard, today's rate fetched once from the local server
that wayland_walkthrough.sh starts, and File > Exit at the end.

Only one copy is checked: weston refuses a new clipboard whose input-event serial is not newer than
the current one's, Qt sends the serial of the last input event it received, and a walk through
AT-SPI makes no input events, so a second copy would carry the first one's serial.

Run with Debian's /usr/bin/python3 (pyatspi), inside the D-Bus session of the accessibility bus,
with WAYLAND_DISPLAY and XDG_RUNTIME_DIR naming the program's compositor; its one argument as for
atspi_walkthrough.py.
"""

import subprocess
import sys

import pyatspi

from atspi_driver import application, find, poll, press, press_and_go_on, wait_frame, walk
from atspi_walkthrough import T, currency_conversion, temperature, time_breakdown


def clipboard():
    """What the clipboard holds, as another Wayland client reads it; None while it holds nothing."""
    try:
        pasted = subprocess.run(["wl-paste", "--no-newline"], capture_output=True, text=True,
                                timeout=5)
    except subprocess.TimeoutExpired:
        return None
    return pasted.stdout if pasted.returncode == 0 else None


def temperature_copied():
    press(find(temperature(), pyatspi.ROLE_PUSH_BUTTON, T["copy"]))
    poll("the clipboard to hold '212'", lambda: clipboard() == "212")


def currency_and_exit():
    # Switching opens the rate prompt, which the menu command waits for.
    press_and_go_on(find(wait_frame(T["time window"]), pyatspi.ROLE_MENU_ITEM,
                         T["currency menu item"]))
    frame = currency_conversion()
    # The local server's rate, in place of the one given at the prompt.
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Today's rate"))
    find(frame, pyatspi.ROLE_LABEL, "Current currency: 1 $USD = 3.657841 \u20aaNis")
    press_and_go_on(find(frame, pyatspi.ROLE_MENU_ITEM, T["exit"]))
    poll("the program to end", lambda: application() is None)


if __name__ == "__main__":
    sys.exit(walk(sys.argv[1], (("temperature window", temperature_copied),
                                ("time window", time_breakdown),
                                ("currency window and exit", currency_and_exit))))
