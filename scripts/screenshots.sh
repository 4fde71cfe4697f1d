#!/usr/bin/env bash
# Takes a PNG of each window under Xvfb, at each desktop scale factor given (default 1), into
# docs/screenshots/. Usage: scripts/screenshots.sh [PROGRAM] [FACTOR...]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/converter}")
shift || true
factors=("${@:-1}")
out=docs/screenshots
mkdir -p "$out"

export CONVERTER="$program"
source tests/e2e/e2e_lib.sh
start_display

shoot() { # window-title file
    local id
    id=$(wait_window "$1")
    sleep 0.5
    import -window "$id" "$out/$2.png"
}

for factor in "${factors[@]}"; do
    suffix=$([ "$factor" = 1 ] && echo "" || echo "@$factor")
    PROGRAM_ENV=(QT_SCALE_FACTOR="$factor")
    start_program
    shoot "Temprature converter" "temperature$suffix"
    keys ctrl+F2
    shoot "Number to Time Converter" "time$suffix"
    keys ctrl+t
    shoot "Time to Numbers Converter" "time-to-number$suffix"
    keys ctrl+F3
    wait_window "New Currency" >/dev/null
    type_text "4.21"
    keys Return
    shoot "Currency Converter" "currency$suffix"
    keys ctrl+x
    wait_program_exit
    rm -rf "$APP_DIR"
done
echo "screenshots in $out"
