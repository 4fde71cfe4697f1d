#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display and an accessibility bus of its
# own. Run it inside a D-Bus session of its own: dbus-run-session -- bash atspi_walkthrough.sh
# [LANGUAGE]. With "he" the program is started as a Hebrew desktop starts it; without, it starts
# in the language of the environment it is given.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
# The accessibility bus's socket goes into a runtime folder of this run's own, so that runs side
# by side do not share one.
export XDG_RUNTIME_DIR="$E2E_DIR"
source "$here/atspi_session.sh"

start_accessibility_bus
start_display
language=${1:-en}
start_walk "$here/atspi_walkthrough.py" "$language"
if [ "$language" = he ]; then
    export LANGUAGE=he LANG=he_IL.UTF-8
    unset LC_ALL LC_MESSAGES
fi
start_program
finish_walk
echo "AT-SPI walkthrough: ok"
