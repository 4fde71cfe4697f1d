#!/usr/bin/env bash
# The temperature window converts what is typed into its input, copies the result, keeps letters
# and symbols out of the input whether typed or pasted, gives the input back the focus after a
# mouse click on a button, and ends the program on Ctrl+X while the input has the focus.
source "$(dirname "$0")/e2e_lib.sh"

start_display
start_program
window=$(wait_window "Temprature converter")

# The input holds "0" and the focus; Ctrl+A still selects in it.
keys ctrl+a
type_text "100"
# Convert, then Copy to clipboard, from the keyboard: the focus stays on each button.
keys Tab space
keys Tab space
expect_clipboard "212"

keys shift+Tab shift+Tab
type_text "ab!"
keys ctrl+a ctrl+c
expect_clipboard "100"

# A paste keeps only what the keys would have let through.
printf 'x-4y0' | xclip -selection clipboard
keys ctrl+a ctrl+v
keys ctrl+a ctrl+c
expect_clipboard "-40"

# Clicking Convert hands the focus back to the input, where typing goes on.
click_twips "$window" 4080 1680 1350 510 1125 315
type_text "7"
keys ctrl+a ctrl+c
expect_clipboard "-407"

# The middle button pastes the selection, with the same keep-out rule.
printf 'z5' | xclip -selection primary
click_twips "$window" 4080 1680 1350 120 1125 315 2
keys ctrl+a ctrl+c
expect_clipboard "-4075"
keys Tab Tab space
expect_clipboard "-40"

keys shift+Tab shift+Tab ctrl+x
wait_program_exit
echo "temperature conversion: ok"
