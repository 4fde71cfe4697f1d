#!/usr/bin/env bash
# The time window's second mode adds ticked amounts up into seconds, and an amount out of its
# row's range is reported once, when its box is left, with the focus put back into it.
source "$(dirname "$0")/e2e_lib.sh"

start_on_time_window
keys ctrl+t
wait_window "Time to Numbers Converter" >/dev/null

# The focus starts on the Years tick box; each row is its tick box, then its amount box.
keys Tab Tab Tab Tab Tab Tab # Days' tick box
keys space Tab
type_text 1
keys Tab space Tab # Hours
type_text 1
keys Tab Tab Tab Tab Tab space # Convert
keys Tab space                 # Copy to clipboard
expect_clipboard "90000"

# Choosing the mode again puts the focus back on the Years tick box.
keys ctrl+t
keys Tab
type_text 40
keys Tab
wait_window_count "Time to Numbers Converter" 2 # the window and its error box
keys Return
wait_window_count "Time to Numbers Converter" 1
wait_window "Time to Numbers Converter" >/dev/null
sleep 1
[ "$(window_count "Time to Numbers Converter")" = 1 ] || fail "a second error box appeared"
keys ctrl+a ctrl+c # the amount box has the focus back, with 40 still in it
expect_clipboard "40"

# The menus are reached from the box by keyboard without a complaint: the menu opens (the
# program's second window) and Escape twice comes back to the box. Leaving it for another control
# is still checked, once.
for menu_key in alt+o alt+v F10; do
    keys "$menu_key"
    shown=$(xdotool search --onlyvisible --class converter 2>/dev/null | wc -l)
    [ "$shown" = 2 ] || fail "$menu_key left $shown windows on screen, expected the window and a menu"
    [ "$(window_count "Time to Numbers Converter")" = 1 ] || fail "$menu_key reported the amount"
    keys Escape Escape
done
keys Tab
wait_window_count "Time to Numbers Converter" 2
keys Return
wait_window_count "Time to Numbers Converter" 1
wait_window "Time to Numbers Converter" >/dev/null
keys ctrl+a ctrl+c
expect_clipboard "40"

# In an amount box Ctrl+X cuts; once the box is empty it can be left without a complaint, and
# Ctrl+X outside a text box is File > Exit.
keys ctrl+x Tab
keys ctrl+x
wait_program_exit
echo "time to number: ok"
