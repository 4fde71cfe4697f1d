#!/usr/bin/env bash
# The Debian package installs a manual page that man shows, and a program that starts and keeps
# its rate where a user who cannot write the program's folder can: in the per-user configuration
# folder, and fetches today's rate, from a local stand-in for the bank, through the helper the
# package installs in /usr/libexec.
here=$(dirname "$0")
source "$here/e2e_lib.sh"
source "$here/bank_server.sh"
# The package is unpacked into a scratch root rather than installed with apt-get: a test must not
# change the system it runs on, which other tests and programs share.
: "${PACKAGE_DIR:?PACKAGE_DIR must name the folder package_build built the package in}"

chmod 755 "$E2E_DIR"
deb=$(ls "$PACKAGE_DIR"/converter_*_*.deb | grep -v -- -dbgsym)

root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/converter usr/libexec/converter/converter-get \
    usr/share/applications/org.converter.Converter.desktop \
    usr/share/metainfo/org.converter.Converter.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.converter.Converter.svg \
    usr/share/doc/converter/copyright usr/share/man/man1/converter.1.gz; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done

# `man converter` once installed: the page renders without a complaint, with every section a user
# looks for, and the options --help gives.
page=$(LC_ALL=C MANWIDTH=80 man -l "$root/usr/share/man/man1/converter.1.gz" 2>"$E2E_DIR/man.err") ||
    fail "man could not show the page: $(cat "$E2E_DIR/man.err")"
[ ! -s "$E2E_DIR/man.err" ] || fail "man complained: $(cat "$E2E_DIR/man.err")"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -q "^$heading\$" <<<"$page" || fail "the manual page has no $heading section"
done
for text in "converter - temperature, time and currency converter" --help --version LANGUAGE \
    CC.ini rate-source.txt; do
    grep -qe "$text" <<<"$page" || fail "the manual page does not mention $text"
done

# An ordinary user, for whom the installed program's folder is read-only, in a desktop session of
# their own: whoever runs the test, with the folder made read-only as an installed one is, or
# nobody when that is root, who may write anywhere.
chmod a-w "$root/usr/bin"
if [ "$(id -u)" -eq 0 ]; then
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "$E2E_HOME" "$E2E_RUNTIME"
fi
start_bank_server
start_display
APP_DIR="$root/usr/bin"
launch_program

wait_window "Temprature converter" >/dev/null
keys ctrl+F3
wait_window "New Currency" >/dev/null
type_text "4.21"
keys Return
wait_window "Currency Converter" >/dev/null

rate_file="$E2E_HOME/.config/converter/CC.ini"
[ -f "$rate_file" ] || fail "no rate file in the per-user folder: $(find "$E2E_HOME" -type f)"
[ "$(cat "$rate_file")" = "4.21|" ] || fail "the rate file holds '$(cat "$rate_file")'"
[ ! -e "$root/usr/bin/CC.ini" ] || fail "the rate file was written beside the installed program"

keys ctrl+r
wait_file_holds "$rate_file" "3.657841|"

keys ctrl+x
wait_program_exit
echo "installed package: ok"
