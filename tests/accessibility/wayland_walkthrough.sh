#!/usr/bin/env bash
# Runs wayland_walkthrough.py against the real program as a native client of a Wayland compositor
# of its own, with a session bus and an accessibility bus of its own, and today's rate from a local
# server, and checks that the program ends cleanly and has nothing to say on standard error, and
# that it gave the compositor the name of its desktop entry as its windows' app_id, by which the
# desktop finds their icon and launcher.
here=$(dirname "$0")
source "$here/../e2e/e2e_lib.sh"
source "$here/../e2e/wayland_lib.sh"
source "$here/atspi_session.sh"
source "$here/../e2e/bank_server.sh"

start_bank_server
start_accessibility_bus
start_compositor
start_walk "$here/wayland_walkthrough.py"
PROGRAM_ENV+=(WAYLAND_DEBUG=client)
start_wayland_program
finish_walk
wait_clean_exit
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org\.converter\.Converter")' "$PROTOCOL_TRACE" ||
    fail "no window had the app_id org.converter.Converter: $(grep set_app_id "$PROTOCOL_TRACE")"
echo "Wayland walkthrough: ok"
