#!/usr/bin/env bash
# The command line needs no display: --help and --version answer on standard output with status
# 0, anything else is refused with the usage on standard error and status 2; the help names the
# settings of the environment a user may give, in the user's language.
source "$(dirname "$0")/e2e_lib.sh"
: "${VERSION:?VERSION must give the version of the project}"

# Runs the program with no display, no compositor and nothing else of the caller's, with the
# settings given before the arguments (NAME=VALUE), then compares what it gave with what was wanted.
# An empty pattern wants nothing there at all.
# Usage: check NAME STATUS STDOUT_PATTERN STDERR_PATTERN [NAME=VALUE...] -- ARGUMENTS...
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4 status=0
    shift 4
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    env -i HOME="$E2E_HOME" PATH=/usr/bin:/bin LANG=C.UTF-8 "${settings[@]}" "$CONVERTER" "$@" \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
    [ "$status" -eq "$want_status" ] || fail "$name: status $status, expected $want_status"
    matches "$want_out" "$E2E_DIR/out" ||
        fail "$name: standard output does not match '$want_out': $(cat "$E2E_DIR/out")"
    matches "$want_err" "$E2E_DIR/err" ||
        fail "$name: standard error does not match '$want_err': $(cat "$E2E_DIR/err")"
}

matches() {
    if [ -z "$1" ]; then [ ! -s "$2" ]; else grep -Eq -- "$1" "$2"; fi
}

nothing=
version="^converter ${VERSION//./\\.}\$"
check "--version" 0 "$version" "$nothing" -- --version
check "-v" 0 "$version" "$nothing" -- -v
check "--help" 0 '^Usage: (.*/)?converter \[options\]' "$nothing" -- --help
check "-h" 0 '^  -v, --version +Shows the program.s version and ends\.' "$nothing" -- -h
for variable in LANGUAGE LC_ALL LC_MESSAGES LANG; do
    check "--help names $variable" 0 "(^| )$variable(,|\$)" "$nothing" -- --help
done
check "--help in Hebrew" 0 'הצגת העזרה הזאת' "$nothing" LANGUAGE=he -- --help
check "an unknown option" 2 "$nothing" '^Usage: (.*/)?converter \[options\]' -- --frobnicate
check "an unknown option named" 2 "$nothing" "frobnicate" -- --frobnicate
check "an argument" 2 "$nothing" "Unexpected argument 'file\.txt'" -- file.txt
check "Qt's own option" 2 "$nothing" '^Usage:' -- -platform offscreen

# The variables that point the banks at a test server are no user's business.
env -i LANG=C.UTF-8 "$CONVERTER" --help | grep -q CONVERTER_ &&
    fail "--help names a variable that is for the tests"
echo "command line: ok"
