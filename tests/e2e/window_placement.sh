#!/usr/bin/env bash
# Under a window manager, which draws a title bar and borders around every window: each window's
# whole frame is centred on the screen, the first run's rate prompt and the boxes appear centred
# over the window on screen, and a box is wide enough for the window manager to show its title
# whole. The next start opens the window where it was left, frame and all, and centred again when
# that place lies on no screen.
source "$(dirname "$0")/e2e_lib.sh"

# The title font of openbox.xml, as Pango names it.
TITLE_FONT="DejaVu Sans Bold 8"

start_window_manager() {
    in_desktop openbox --sm-disable --config-file "$(dirname "$0")/openbox.xml" \
        >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$E2E_DIR/openbox.log")"
}

# Prints a window's frame as the window manager draws it: left, top, width and height.
frame_of() {
    local id=$1 x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$id" | awk '
        /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        awk -F' = ' '{gsub(/,/, "", $2); print $2}')
    [ -n "$bottom" ] || fail "window $id has no frame"
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# Waits until the frame of window (named what) has its centre within 2 pixels of the centre of
# the rectangle given as left top width height. The first window is centred again once framed.
expect_centred() {
    local id=$1 what=$2 left=$3 top=$4 width=$5 height=$6 frame
    for _ in $(seq 1 30); do
        frame=$(frame_of "$id")
        awk -v f="$frame" -v l="$left" -v t="$top" -v w="$width" -v h="$height" 'BEGIN {
            split(f, g, " ")
            dx = (2 * g[1] + g[3]) - (2 * l + w); dy = (2 * g[2] + g[4]) - (2 * t + h)
            exit !(dx <= 4 && dx >= -4 && dy <= 4 && dy >= -4) }' && return 0
        sleep 0.1
    done
    fail "$what has its frame at $frame (left top width height), not centred on $left $top $width $height"
}

# Waits until the frame of window (named what) stands at left top width height.
expect_frame_at() {
    local id=$1 what=$2 expected="$3 $4 $5 $6" frame
    for _ in $(seq 1 30); do
        frame=$(frame_of "$id")
        [ "$frame" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what has its frame at $frame (left top width height), not at $expected"
}

# The width the window manager gives to a window's title. Openbox draws the title bar as a window
# of the frame across its top, inside the border; in it, the title is the one window shown that is
# neither a button nor the window's icon, both square.
title_width() {
    local id=$1 frame border width bar child
    frame=$(xwininfo -children -id "$id" | awk '/Parent window id:/ {print $4}')
    border=$(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F' = ' '{split($2, e, ", "); print e[1]}')
    width=$(($(frame_of "$id" | cut -d' ' -f3) - 2 * border))
    bar=$(xwininfo -children -id "$frame" |
        awk -v at="${width}x[0-9]+[+]${border}[+]${border} " '$1 ~ /^0x/ && $0 ~ at {print $1; exit}')
    [ -n "$bar" ] || fail "no title bar in the frame of window $id"
    for child in $(xwininfo -children -id "$bar" | awk '$1 ~ /^0x/ {print $1}'); do
        xwininfo -id "$child" | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$child" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF}
            END {if (w != h) print w; exit w == h}' && return 0
    done
    fail "no title in the title bar of window $id"
}

# The width of text in the title font.
text_width() {
    /usr/bin/python3 - "$TITLE_FONT" "$1" <<'PYTHON'
import sys
import gi
gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo
layout = Pango.Layout.new(PangoCairo.FontMap.get_default().create_context())
layout.set_font_description(Pango.FontDescription.from_string(sys.argv[1]))
layout.set_text(sys.argv[2], -1)
print(layout.get_pixel_size()[0])
PYTHON
}

start_display
start_window_manager
read -r -a screen < <(xwininfo -root | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print 0, 0, w, h}')
start_program
temperature=$(wait_window "Temprature converter")
expect_centred "$temperature" "the temperature window" "${screen[@]}"

# The first visit to the currency window asks for the rate while the currency window is still
# being built and the temperature window is the one on screen.
keys ctrl+F3
prompt=$(wait_window "New Currency")
read -r -a under < <(frame_of "$temperature")
expect_centred "$prompt" "the rate prompt" "${under[@]}"
keys Escape
currency=$(wait_window "Currency Converter")
expect_centred "$currency" "the currency window" "${screen[@]}"

keys ctrl+F1
temperature=$(wait_window "Temprature converter")
expect_centred "$temperature" "the temperature window, opened again" "${screen[@]}"

# A number beyond the double range: the overflow box, titled "Error".
printf '9%.0s' $(seq 1 309) | xclip -selection clipboard
keys ctrl+a ctrl+v Tab space
box=$(wait_window "Error")
read -r -a under < <(frame_of "$temperature")
expect_centred "$box" "the overflow box" "${under[@]}"
needed=$(text_width "Error")
given=$(title_width "$box")
[ "$given" -ge "$needed" ] ||
    fail "the overflow box leaves its title $given pixels, and \"Error\" needs $needed"
keys Return
wait_window_gone "Error"

keys ctrl+x
wait_program_exit

launch_program
temperature=$(wait_window "Temprature converter")
xdotool windowmove --sync "$temperature" 40 60
read -r -a left < <(frame_of "$temperature")
[ "${left[0]}" -le 100 ] && [ "${left[1]}" -le 100 ] ||
    fail "the temperature window was not moved: its frame is at ${left[*]}"
keys ctrl+q
wait_program_exit
launch_program
temperature=$(wait_window "Temprature converter")
expect_frame_at "$temperature" "the temperature window, started again" "${left[@]}"
keys ctrl+q
wait_program_exit

# A place on a screen that has gone.
printf 'position temperature 9000 9000\n' >"$APP_DIR/window-places.txt"
launch_program
temperature=$(wait_window "Temprature converter")
expect_centred "$temperature" "the temperature window, left where no screen is now" "${screen[@]}"
keys ctrl+q
wait_program_exit
echo "window placement: ok"
