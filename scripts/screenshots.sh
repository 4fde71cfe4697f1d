#!/usr/bin/env bash
# Takes a PNG of each window under Xvfb, at each desktop scale factor given (default 1), into
# docs/screenshots/, in each language given (default en; he, ar or ru for Hebrew, Arabic or
# Russian, whose pictures end in -he, -ar or -ru), and of Rate History over the currency window,
# its rates served by a local stand-in for the Bank of Israel; then, at scale factor 1, the currency
# window with the euro chosen (currency-euro) and Rate History drawn from the euro's rates kept
# once the stand-in has stopped (rate-history-offline). With --theme dark or high-contrast
# it takes only the currency window and Rate History, in that theme of the desktop (their pictures
# end in -dark or -high-contrast). Usage:
#   scripts/screenshots.sh [--language LANG]... [--theme THEME] [PROGRAM] [FACTOR...]
set -euo pipefail
cd "$(dirname "$0")/.."
languages=()
theme=""
while :; do
    case ${1:-} in
    --language) languages+=("$2") ;;
    --theme) theme=$2 ;;
    *) break ;;
    esac
    shift 2
done
[ ${#languages[@]} -gt 0 ] || languages=(en)
program=$(realpath "${1:-build/src/app/converter}")
shift || true
factors=("${@:-1}")
out=docs/screenshots
mkdir -p "$out"

# The desktop's theme as it reaches Qt programs; without one the program draws with Qt's own
# colours and every window is taken. A GTK desktop's dark theme comes through Qt's GTK platform
# theme, which gives GTK's dark variant a dark palette but keeps the light one for GTK's
# high-contrast themes, whose colours it does not read: high contrast comes through qt6ct, the
# colour scheme chosen in its settings.
case $theme in
"") theme_env=() ;;
dark) theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
high-contrast) theme_env=(QT_QPA_PLATFORMTHEME=qt6ct) ;;
*) echo "no theme '$theme': dark or high-contrast" >&2 && exit 2 ;;
esac

source scripts/packages.sh
ensure_packages "${SCREENSHOT_PACKAGES[@]}"
export CONVERTER="$program"
source tests/e2e/e2e_lib.sh
if [ "$theme" = high-contrast ]; then
    mkdir -p "$E2E_HOME/.config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        "$PWD/scripts/high-contrast-colors.conf" >"$E2E_HOME/.config/qt6ct/qt6ct.conf"
fi
start_display
# The bank's address names the dollar's series; the program asks for the euro's in its place.
mkdir -p "$E2E_DIR/bank"
/usr/bin/python3 tests/e2e/boi_span.py 100 >"$E2E_DIR/bank/RER_USD_ILS"
/usr/bin/python3 tests/e2e/boi_span.py 100 EUR 4.0 >"$E2E_DIR/bank/RER_EUR_ILS"
serve_folder "$E2E_DIR/bank"
server_pid=${E2E_PIDS[-1]}
bank_address() { echo "http://127.0.0.1:$SERVER_PORT/RER_USD_ILS?format=csv"; }

# The program follows the desktop's language, so each run names only the one it is taken in.
use_language() { # code
    case $1 in
    en) language_env=(LANGUAGE=en LANG=C.UTF-8) ;;
    he) language_env=(LANGUAGE=he LANG=he_IL.UTF-8) ;;
    ar) language_env=(LANGUAGE=ar LANG=ar_EG.UTF-8) ;;
    ru) language_env=(LANGUAGE=ru LANG=ru_RU.UTF-8) ;;
    *) fail "no locale known for language '$1'" ;;
    esac
}

# Window titles are translated, so windows are told apart by their title changing: waits until
# the program shows a window titled other than any title given and gives it the focus. Leaves its
# id in $window and its title in $title.
wait_new_window() { # title...
    local id i
    for i in $(seq 1 150); do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            title=$(xdotool getwindowname "$id" 2>/dev/null || true)
            [ -n "$title" ] || continue
            printf '%s\n' "$@" | grep -qxF -- "$title" && continue
            xdotool windowfocus --sync "$id" 2>/dev/null || true
            window=$id
            return 0
        done
        sleep 0.1
    done
    fail "no new window appeared"
}

shoot() { # file
    # A theme is shown on the windows whose colours it changes most, the chart's among them.
    [ -z "$theme" ] || case $1 in currency* | rate-history*) ;; *) return 0 ;; esac
    sleep 0.5
    import -window "$window" "$out/$1.png"
}

# Closes Rate History, ends the program from the currency window and drops its folder.
end_from_history() {
    keys Escape
    wait_new_window "$title"
    keys ctrl+x
    wait_program_exit
    rm -rf "$APP_DIR"
}

for language in "${languages[@]}"; do
    use_language "$language"
    tongue=$([ "$language" = en ] && echo "" || echo "-$language")
    for factor in "${factors[@]}"; do
        suffix=$([ "$factor" = 1 ] && echo "" || echo "@$factor")$tongue${theme:+-$theme}
        PROGRAM_ENV=(QT_SCALE_FACTOR="$factor" "${language_env[@]}" "${theme_env[@]}"
            CONVERTER_BOI_URL="$(bank_address)")
        start_program
        wait_new_window
        shoot "temperature$suffix"
        keys ctrl+F2
        wait_new_window "$title"
        shoot "time$suffix"
        keys ctrl+t
        wait_new_window "$title"
        shoot "time-to-number$suffix"
        time_to_number=$title
        keys ctrl+F3
        wait_new_window "$time_to_number"
        type_text "4.21"
        keys Return
        wait_new_window "$time_to_number" "$title"
        shoot "currency$suffix"
        currency=$title
        # A week back, by keys, once the rates have come: time runs the way the language reads.
        keys ctrl+h
        wait_new_window "$currency"
        sleep 1
        case $language in he | ar) back=Right ;; *) back=Left ;; esac
        keys "$back" "$back" "$back" "$back" "$back"
        shoot "rate-history$suffix"
        end_from_history
    done
done
# The euro chosen, its rate fetched and ten euros converted; then, the bank out of reach, Rate
# History drawn from the euro's rates fetched a moment before, saying the newest could not come.
[ -n "$theme" ] || for language in "${languages[@]}"; do
    use_language "$language"
    tongue=$([ "$language" = en ] && echo "" || echo "-$language")
    if [ -z "$server_pid" ]; then
        serve_folder "$E2E_DIR/bank"
        server_pid=${E2E_PIDS[-1]}
    fi
    PROGRAM_ENV=("${language_env[@]}" CONVERTER_BOI_URL="$(bank_address)")
    APP_DIR="$E2E_DIR/app"
    mkdir -p "$APP_DIR"
    printf 'EUR\n' >"$APP_DIR/rate-currency.txt"
    copy_program "$APP_DIR"
    launch_program
    wait_new_window
    temperature=$title
    keys ctrl+F3
    # The euro has no rate yet: the prompt for one is declined, and today's is fetched instead.
    wait_new_window "$temperature"
    keys Escape
    wait_new_window "$temperature" "$title"
    currency=$title
    keys ctrl+r
    sleep 1
    type_text 10
    keys Tab space
    shoot "currency-euro$tongue"
    keys ctrl+h
    wait_new_window "$currency"
    sleep 1
    keys Escape
    wait_new_window "$title"
    kill "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
    keys ctrl+h
    wait_new_window "$currency"
    sleep 1
    shoot "rate-history-offline$tongue"
    end_from_history
done
echo "screenshots in $out"
