#!/usr/bin/env bash
# The program starts on the temperature window, the View menu's shortcuts replace it by the
# others, and File > Exit (Ctrl+X) ends the program.
source "$(dirname "$0")/e2e_lib.sh"

start_display
start_program
wait_window "Temprature converter" >/dev/null

keys ctrl+F2
wait_window "Number to Time Converter" >/dev/null
wait_window_gone "Temprature converter"

keys ctrl+F1
wait_window "Temprature converter" >/dev/null
wait_window_gone "Number to Time Converter"

keys ctrl+x
wait_program_exit
echo "frame switching: ok"
