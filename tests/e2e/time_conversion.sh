#!/usr/bin/env bash
# The time window breaks a typed count of seconds down into one sentence, which Copy puts on the
# clipboard; File > Exit (Ctrl+X) then ends the program.
source "$(dirname "$0")/e2e_lib.sh"

start_on_time_window
wait_window_gone "Temprature converter"

# The seconds box holds the focus when the window opens; Convert and Copy follow it.
type_text 3661
keys Tab space
keys Tab space
expect_clipboard "1 hour, 1 Minute, 1 second."

keys ctrl+x
wait_program_exit
echo "time conversion: ok"
