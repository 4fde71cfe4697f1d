#!/usr/bin/env bash
# Runs one of the package's own tests (debian/tests, which Debian's CI runs with autopkgtest against
# the installed package) against the package build_package.sh built, as if it were installed, and
# without installing it: in a mount namespace of the test's own, the unpacked package lies over
# /usr, where the test finds it as an installed package's files and the program finds its helper.
# The machine itself, its /usr and its package database stay as they were, whoever runs it; an
# ordinary user's namespace is made through a user namespace, and the test runs as that user.
# The test's dependencies (debian/tests/control) are the project's TEST_PACKAGES.
# Usage: run_autopkgtest.sh SOURCE PACKAGE_DIR TEST
set -euo pipefail
source_dir=$1 package_dir=$2 test=$3

# With no mount namespace or no overlay the test cannot run here: ctest's skip.
namespace=(unshare --mount --propagation private)
as_caller=()
if [ "$(id -u)" -ne 0 ]; then
    namespace=(unshare --user --map-root-user --mount --propagation private)
    # Inside, the caller is root of the namespace; the test runs as the caller again.
    as_caller=(unshare --user --map-user="$(id -u)" --map-group="$(id -g)")
fi
overlay='mount -t overlay overlay -o "lowerdir=$0/usr:/usr" /usr && exec "$@"'

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
deb=$(ls "$package_dir"/converter_*_*.deb | grep -v -- -dbgsym)
dpkg-deb -x "$deb" "$scratch/root"
mkdir "$scratch/tmp"

if ! "${namespace[@]}" sh -c "$overlay" "$scratch/root" "${as_caller[@]}" true 2>"$scratch/why"; then
    echo "skipped: this system lays no package over /usr in a namespace: $(cat "$scratch/why")"
    exit 77
fi
cd "$source_dir"
status=0
"${namespace[@]}" sh -c "$overlay" "$scratch/root" "${as_caller[@]}" \
    env AUTOPKGTEST_TMP="$scratch/tmp" "debian/tests/$test" 2>"$scratch/stderr" || status=$?
cat "$scratch/stderr" >&2
[ "$status" -eq 0 ] || exit "$status"
# As autopkgtest judges it: a test that writes to standard error fails, unless its stanza of
# debian/tests/control allows it.
allowed=$(awk -v test="$test" 'BEGIN { RS = "" } $0 ~ "Tests:[^\n]*(^|[ ,])" test "([ ,\n]|$)" &&
    /Restrictions:[^\n]*allow-stderr/ { print "yes" }' debian/tests/control)
if [ -s "$scratch/stderr" ] && [ -z "$allowed" ]; then
    echo "FAIL: debian/tests/$test wrote to standard error (above), which autopkgtest counts as failing" >&2
    exit 1
fi
