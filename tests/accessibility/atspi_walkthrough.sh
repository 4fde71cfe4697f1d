#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display and an accessibility bus of its
# own. Run it inside a D-Bus session of its own: dbus-run-session -- bash atspi_walkthrough.sh.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
# The accessibility bus's socket goes into a runtime folder of this run's own, so that runs side
# by side do not share one.
export XDG_RUNTIME_DIR="$E2E_DIR"
source "$here/atspi_session.sh"

start_accessibility_bus
start_display
start_walk "$here/atspi_walkthrough.py"
start_program
finish_walk
echo "AT-SPI walkthrough: ok"
