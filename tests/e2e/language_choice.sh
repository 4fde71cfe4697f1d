#!/usr/bin/env bash
# The program starts in the language the desktop asks for, read from LANGUAGE, LC_ALL,
# LC_MESSAGES and LANG the way the desktop's other programs read them: the first of the languages
# the program has (Hebrew, Arabic, Russian), English otherwise. Ctrl+X ends it in any language.
source "$(dirname "$0")/e2e_lib.sh"

english="Temprature converter"
hebrew="ממיר טמפרטורה"
arabic="محوّل درجات الحرارة"
russian="Конвертер температуры"

# The title of the program's window on screen, read as the desktop shows it (_NET_WM_NAME, in
# UTF-8): the older WM_NAME is written in the program's own character set, which for a region
# the system has not generated is plain ASCII.
shown_title() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xdotool getwindowname "$id"
    done
}

# starts_in TITLE NAME=VALUE...: the program, started with these of the four variables set over the
# desktop's own LANG=C.UTF-8, shows its first window under TITLE.
starts_in() {
    local title=$1 shown i
    shift
    PROGRAM_ENV=("$@")
    launch_program
    for i in $(seq 1 150); do
        shown=$(shown_title)
        [ -n "$shown" ] && break
        sleep 0.1
    done
    [ "$shown" = "$title" ] || fail "with $*, the window is titled '$shown', expected '$title'"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --pid "$APP_PID" | head -n 1)"
    keys ctrl+x
    wait_program_exit
}

start_display
APP_DIR="$E2E_DIR/app"
mkdir -p "$APP_DIR"
cp "$CONVERTER" "$APP_DIR/converter"

starts_in "$hebrew" LANG=he_IL.UTF-8
starts_in "$hebrew" LANG=en_US.UTF-8 LC_MESSAGES=he_IL.UTF-8
starts_in "$english" LC_ALL=en_US.UTF-8 LC_MESSAGES=he_IL.UTF-8
starts_in "$hebrew" LANG=en_US.UTF-8 LANGUAGE=he
starts_in "$english" LANG=he_IL.UTF-8 LANGUAGE=en
# No French translation: the next language asked for is taken.
starts_in "$hebrew" LANG=fr_FR.UTF-8 LANGUAGE=fr:he
starts_in "$english" LANG=fr_FR.UTF-8
starts_in "$arabic" LANG=ar_EG.UTF-8
starts_in "$arabic" LANG=en_US.UTF-8 LANGUAGE=ar
starts_in "$russian" LANG=ru_RU.UTF-8
starts_in "$russian" LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8
starts_in "$english" LC_ALL=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8
starts_in "$russian" LANG=ar_EG.UTF-8 LANGUAGE=fr:ru:ar
starts_in "$english" LANG=C
echo "language choice: ok"
