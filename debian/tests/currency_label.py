"""Waits until the currency window of the running program shows a label with exactly the text
given, as AT-SPI reads it; for desktop-session."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "accessibility"))
from atspi_driver import Failure, find, wait_frame  # noqa: E402

if __name__ == "__main__":
    try:
        find(wait_frame("Currency Converter"), pyatspi.ROLE_LABEL, sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
