#!/usr/bin/env bash
# A copy of the program and its helper in a folder that others can write (sticky, as /tmp is),
# built under umask 002, so that both are group-writable for the user's own group. Another user
# (nobody, when root runs the test; else the user plays that part) has left Qt plug-ins of every
# kind the program and its helper load in the folders Qt would search beside them, and in a folder
# that a qt.conf beside them names as Qt's plug-in folder, and, when root
# runs the test, a rate-bank.txt choosing the European Central Bank. The program asks for the rate,
# takes today's from the Bank of Israel's local stand-in through its own helper, and no plug-in of
# theirs is ever loaded.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/bank_server.sh"
: "${PLANTED:?PLANTED must name the folder of the plug-ins to plant}"

umask 002
# A group-writable file is the user's alone only when their group is: a group of their own, as
# Debian gives each user.
group_members=$( (getent passwd | awk -F: -v g="$(id -g)" '$4 == g {print $1}'
    getent group "$(id -g)" | cut -d: -f4 | tr , '\n') | sort -u | grep -c .)
if [ "$group_members" -ne 1 ]; then
    echo "skipped: this user's group is not theirs alone"
    exit 77
fi

APP_DIR="$E2E_DIR/shared"
mkdir -m 1777 "$APP_DIR"
copy_program "$APP_DIR"
# As the linker and cp leave them under umask 002.
chmod 775 "$APP_DIR/converter" "$APP_DIR/converter-get"
cp -r "$PLANTED"/. "$APP_DIR/"
mkdir "$APP_DIR/plugins"
cp -r "$PLANTED"/. "$APP_DIR/plugins/"
printf '[Paths]\nPrefix=%s\nPlugins=%s\n' "$APP_DIR" "$APP_DIR/plugins" >"$APP_DIR/qt.conf"
marker="$E2E_DIR/planted-loaded"
PROGRAM_ENV+=(PLANTED_PLUGIN_MARKER="$marker")
if [ "$(id -u)" -eq 0 ]; then
    printf 'ecb\n' >"$APP_DIR/rate-bank.txt"
    for planted in "$PLANTED"/* plugins; do chown -R nobody:nogroup "$APP_DIR/${planted##*/}"; done
    chown nobody:nogroup "$APP_DIR/rate-bank.txt" "$APP_DIR/qt.conf"
fi

start_bank_server
# The plug-ins are ones Qt loads where it is told to look: the user's own QT_PLUGIN_PATH.
(in_desktop QT_PLUGIN_PATH="$PLANTED" PLANTED_PLUGIN_MARKER="$E2E_DIR/control" \
    "$APP_DIR/converter-get" "http://127.0.0.1:$SERVER_PORT/rates.csv" 15000 100000 >/dev/null)
grep -q "networkaccess plug-in loaded" "$E2E_DIR/control" ||
    fail "the planted plug-ins are not ones Qt would load: $(cat "$E2E_DIR/control" 2>&1)"

start_display
launch_program
wait_window "Temprature converter" >/dev/null
keys ctrl+F3
wait_window "New Currency" >/dev/null
type_text 4.21
keys Return
wait_window "Currency Converter" >/dev/null
keys ctrl+r
# Fetched from the Bank of Israel, as another user's choice of bank is not believed.
wait_file_holds "$APP_DIR/CC.ini" "3.657841|"
keys ctrl+x
wait_program_exit

[ ! -e "$marker" ] || fail "a planted plug-in was loaded: $(cat "$marker")"
echo "shared folder: ok"
