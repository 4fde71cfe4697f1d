#!/usr/bin/env bash
# A copy installed under a system prefix keeps the rate in the per-user folder even when root runs
# it, who could write beside it, and starts from a CC.ini left beside it without asking. The
# per-user folder is made, for the user alone, by the first save. The prefix is another than the
# build was configured for, as `cmake --install --prefix /opt` makes it: the program finds its
# helper where the install puts it, in libexec relative to its own folder, and fetches today's
# rate from a local stand-in for the bank. The copy runs in a mount namespace of its own in which
# /opt is a scratch folder, so that nothing of the system's is touched.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/bank_server.sh"

namespace=(unshare --mount --propagation private)
# An ordinary user gets a namespace of its own as root of a user namespace.
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
if ! "${namespace[@]}" true 2>/dev/null; then
    echo "skipped: this system gives the test no mount namespace"
    exit 77
fi

prefix="$E2E_DIR/prefix"
mkdir -p "$prefix/bin" "$prefix/libexec/converter"
cp "$CONVERTER" "$prefix/bin/converter"
cp "$(dirname "$CONVERTER")/converter-get" "$prefix/libexec/converter/converter-get"
printf '3.8|' >"$prefix/bin/CC.ini"
user_rate_file="$E2E_HOME/.config/converter/CC.ini"

start_bank_server
start_display
APP_DIR=/opt/bin
APP_WRAPPER=("${namespace[@]}" sh -c 'mount --bind "$0" /opt && exec "$@"' "$prefix")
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

# Today's Rate, through the helper in libexec.
keys ctrl+r
wait_file_holds "$user_rate_file" "3.657841|"
grep -q "GET /rates.csv" "$SERVER_LOG" || fail "the stand-in was not asked: $(cat "$SERVER_LOG")"

keys ctrl+x
wait_program_exit
echo "installed copy: ok"
