#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display, session bus and accessibility
# bus of its own.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/atspi_session.sh"

start_accessibility_bus
start_display
start_walk "$here/atspi_walkthrough.py"
start_program
finish_walk
echo "AT-SPI walkthrough: ok"
