#!/usr/bin/env bash
# The Debian package installs a program that starts and keeps its rate where a user who cannot
# write the program's folder can: in the per-user configuration folder.
source "$(dirname "$0")/e2e_lib.sh"
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"

chmod 755 "$E2E_DIR"
cpack -G DEB -B "$E2E_DIR/package" --config "$BUILD_DIR/CPackConfig.cmake" >"$E2E_DIR/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$E2E_DIR/cpack.log")"
deb=$(ls "$E2E_DIR"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6network6 ca-certificates; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' ||
    fail "the package does not recommend Qt's Wayland platform"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' ||
    fail "the package does not bring Qt's own translations"

root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/converter usr/share/applications/org.converter.Converter.desktop \
    usr/share/metainfo/org.converter.Converter.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.converter.Converter.svg \
    usr/share/doc/converter/copyright; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done

# An ordinary user, for whom the installed program's folder is read-only, in a desktop session of
# their own: whoever runs the test, with the folder made read-only as an installed one is, or
# nobody when that is root, who may write anywhere. The folder is writable again for the cleanup.
chmod a-w "$root/usr/bin"
trap 'chmod u+w "$root/usr/bin"; e2e_cleanup' EXIT
if [ "$(id -u)" -eq 0 ]; then
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "$E2E_HOME" "$E2E_RUNTIME"
fi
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

keys ctrl+x
wait_program_exit
echo "installed package: ok"
