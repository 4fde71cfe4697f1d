#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display, session bus and accessibility
# bus of its own: bash atspi_walkthrough.sh [LANGUAGE]. With "he" the program is started as a
# Hebrew desktop starts it; without, in the desktop's default language.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/atspi_session.sh"

start_accessibility_bus
start_display
language=${1:-en}
start_walk "$here/atspi_walkthrough.py" "$language"
[ "$language" = he ] && PROGRAM_ENV+=(LANGUAGE=he LANG=he_IL.UTF-8)
start_program
finish_walk
echo "AT-SPI walkthrough: ok"
