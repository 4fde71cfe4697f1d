#!/usr/bin/env bash
# Runs atspi_walkthrough.py against the real program on a display, session bus and accessibility
# bus of its own: bash atspi_walkthrough.sh [LANGUAGE]. With "he" or "ar" the program is started as
# a Hebrew or Arabic desktop starts it; without, in the desktop's default language.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/atspi_session.sh"

start_accessibility_bus
start_display
language=${1:-en}
start_walk "$here/atspi_walkthrough.py" "$language"
case $language in
he) PROGRAM_ENV+=(LANGUAGE=he LANG=he_IL.UTF-8) ;;
ar) PROGRAM_ENV+=(LANGUAGE=ar LANG=ar_EG.UTF-8) ;;
esac
start_program
finish_walk
echo "AT-SPI walkthrough: ok"
