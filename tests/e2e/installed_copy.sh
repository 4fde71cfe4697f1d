#!/usr/bin/env bash
# A copy installed under a system prefix (/usr/local/bin, where `cmake --install` puts it) keeps
# the rate in the per-user folder even when root runs it, who could write beside it, and starts
# from a CC.ini left beside it without asking. The per-user folder is made, for the user alone, by
# the first save. The copy runs in a mount namespace of its own in which /usr/local is a scratch
# folder, so that nothing of the system's is touched.
source "$(dirname "$0")/e2e_lib.sh"

namespace=(unshare --mount --propagation private)
# An ordinary user gets a namespace of its own as root of a user namespace.
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
if ! "${namespace[@]}" true 2>/dev/null; then
    echo "skipped: this system gives the test no mount namespace"
    exit 77
fi

prefix="$E2E_DIR/prefix"
mkdir -p "$prefix/bin"
cp "$CONVERTER" "$prefix/bin/converter"
printf '3.8|' >"$prefix/bin/CC.ini"
user_rate_file="$E2E_HOME/.config/converter/CC.ini"

start_display
APP_DIR=/usr/local/bin
APP_WRAPPER=("${namespace[@]}" sh -c 'mount --bind "$0" /usr/local && exec "$@"' "$prefix")
launch_program

wait_window "Temprature converter" >/dev/null
keys ctrl+F3
wait_currency_window_unasked
[ ! -e "${user_rate_file%/*}" ] || fail "the per-user folder was made before anything was saved"
# From the amount field back past Today's Rate to Change, and press it.
keys shift+Tab shift+Tab space
wait_window "New Currency" >/dev/null
type_text 4.21
keys Return
wait_window_gone "New Currency"
wait_window "Currency Converter" >/dev/null
[ "$(cat "$user_rate_file" 2>/dev/null)" = "4.21|" ] ||
    fail "the per-user rate file holds '$(cat "$user_rate_file" 2>&1)', expected '4.21|'"
[ "$(stat -c %a "${user_rate_file%/*}")" = 700 ] ||
    fail "the per-user folder has mode $(stat -c %a "${user_rate_file%/*}"), expected 700"
[ "$(cat "$prefix/bin/CC.ini")" = "3.8|" ] ||
    fail "the CC.ini beside the installed copy now holds '$(cat "$prefix/bin/CC.ini")'"
[ "$(ls -A "$prefix/bin")" = "$(printf 'CC.ini\nconverter')" ] ||
    fail "files appeared beside the installed copy: $(ls -A "$prefix/bin")"

keys ctrl+x
wait_program_exit
echo "installed copy: ok"
