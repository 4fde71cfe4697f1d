#!/usr/bin/env bash
# The program starts on the temperature window, the View menu's shortcuts replace it by the
# others, and Ctrl+Q ends the program as File > Exit does. The desktop can match every window to
# the program's desktop entry: the class the entry names, and an icon of the window's own.
source "$(dirname "$0")/e2e_lib.sh"
desktop_entry="$(dirname "$0")/../../packaging/org.converter.Converter.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"

# The window's class (the second name of WM_CLASS) is the entry's, and it carries an icon.
check_desktop_match() {
    local window=$1 class icon
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [ "$class" = "$wm_class" ] || fail "window class '$class', the desktop entry names '$wm_class'"
    # Read whole: cut short, xprop would die of a broken pipe, failing the test for nothing.
    icon=$(xprop -id "$window" _NET_WM_ICON)
    [[ "$icon" == "_NET_WM_ICON(CARDINAL) = "* ]] || fail "the window has no icon: ${icon:0:200}"
}

start_display
start_program
check_desktop_match "$(wait_window "Temprature converter")"

keys ctrl+F2
check_desktop_match "$(wait_window "Number to Time Converter")"
wait_window_gone "Temprature converter"

keys ctrl+F1
wait_window "Temprature converter" >/dev/null
wait_window_gone "Number to Time Converter"

keys ctrl+q
wait_program_exit
echo "frame switching: ok"
