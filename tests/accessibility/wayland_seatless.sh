#!/usr/bin/env bash
# Runs wayland_seatless.py against the real program as a native client of a Wayland compositor
# that has no seat, and checks that the program ends cleanly, having written the rate given.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/../e2e/wayland_lib.sh"
source "$here/atspi_session.sh"

start_accessibility_bus
start_compositor headless
start_walk "$here/wayland_seatless.py"
start_wayland_program
finish_walk
wait_clean_exit
printf '4.21|' | cmp -s - "$APP_DIR/CC.ini" ||
    fail "CC.ini holds '$(cat -A "$APP_DIR/CC.ini" 2>&1)', expected '4.21|'"
echo "Wayland without a seat: ok"
