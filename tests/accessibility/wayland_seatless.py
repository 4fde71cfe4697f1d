"""Answers the first-run rate prompt through AT-SPI on a Wayland compositor without a seat (no
keyboard, pointer or clipboard), where an empty entry field once took the program down as it was
drawn, and ends the program with File > Exit.

Run as wayland_walkthrough.py is.
"""

import sys

import pyatspi

from atspi_driver import (answer, application, find, poll, press_and_go_on, type_into, wait_box,
                          wait_frame, walk)
from atspi_walkthrough import T


def rate_prompt_answered():
    press_and_go_on(find(wait_frame(T["temperature window"]), pyatspi.ROLE_MENU_ITEM,
                         T["currency menu item"]))
    prompt = wait_box(T["rate prompt title"], T["rate prompt"])
    type_into(find(prompt, pyatspi.ROLE_TEXT, T["rate prompt"]), "4.21")
    answer(prompt, T["ok"])
    find(wait_frame(T["currency window"]), pyatspi.ROLE_LABEL, T["rate of 4.21"])


def exit_chosen():
    press_and_go_on(find(wait_frame(T["currency window"]), pyatspi.ROLE_MENU_ITEM, T["exit"]))
    poll("the program to end", lambda: application() is None)


if __name__ == "__main__":
    sys.exit(walk(sys.argv[1], (("the rate prompt", rate_prompt_answered),
                                ("exit", exit_chosen))))
