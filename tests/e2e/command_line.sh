#!/usr/bin/env bash
# The command line needs no display: --help and --version answer on standard output with status
# 0, or 1 when the answer is lost; Qt's own options are left for Qt; anything else is refused, named,
# with the usage on standard error and status 2; the help names the settings of the environment a
# user may give, in the user's language.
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
    env -i HOME="$E2E_HOME" XDG_CACHE_HOME="$E2E_HOME/.cache" PATH=/usr/bin:/bin LANG=C.UTF-8 "${settings[@]}" "$CONVERTER" "$@" \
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
check "--help" 0 '^Usage: converter \[options\]$' "$nothing" -- --help
check "-h" 0 '^  -v, --version +Shows the program.s version and ends\.' "$nothing" -- -h
for variable in LANGUAGE LC_ALL LC_MESSAGES LANG; do
    check "--help names $variable" 0 "(^| )$variable(,|\$)" "$nothing" -- --help
done
# Qt's own parser left its "Usage:" and "Options:" in English where Qt's translations lack them.
check "--help in Hebrew" 0 '^שימוש: .*converter.* \[אפשרויות\]$' "$nothing" LANGUAGE=he -- --help
check "--help in Hebrew, its options" 0 '^אפשרויות:$' "$nothing" LANGUAGE=he -- --help
check "--help in Hebrew, nothing left in English" 0 'הצגת העזרה הזאת' "$nothing" LANGUAGE=he -- --help
check "--help in Arabic" 0 '^الخيارات:$' "$nothing" LANGUAGE=ar -- --help
check "--help in Russian" 0 '^Параметры:$' "$nothing" LANGUAGE=ru -- --help
# Read whole: cut short, the program would meet a broken pipe.
help=$(env -i LANGUAGE=he LANG=C.UTF-8 "$CONVERTER" --help)
grep -Eq '^(Usage|Options|Environment):' <<<"$help" && fail "--help in Hebrew leaves a heading in English"

# Anything the program does not know is refused, named as it was given, with the usage after it.
check "an unknown option" 2 "$nothing" '^Usage: converter \[options\]$' -- --frobnicate
check "an unknown option named" 2 "$nothing" '^converter: unknown option: --frobnicate$' -- --frobnicate
# Not split into letters as a bundle of short options.
check "a single-dash unknown option" 2 "$nothing" '^converter: unknown option: -frobnicate$' -- -frobnicate
check "an unknown option after Qt's" 2 "$nothing" '^converter: unknown option: -x$' -- -style Fusion -x
check "an option of ours with a value" 2 "$nothing" '^converter: unknown option: --version=1$' -- --version=1
check "an argument" 2 "$nothing" '^converter: unexpected argument: file\.txt$' -- file.txt
check "Qt's option without its value" 2 "$nothing" '^converter: option -session needs a value$' -- -session

# Qt's own options, with one dash or two, are left for Qt: beside them --help and --version are
# still answered without a display.
check "Qt's options before --version" 0 "$version" "$nothing" -- -platform offscreen -session x --version
check "Qt's options after --help" 0 '^Usage:' "$nothing" -- --help --display :99 -reverse -style=Fusion
check "Qt's options with two dashes" 0 "$version" "$nothing" -- --platform offscreen --qwindowtitle T -v

# An answer that could not be written, to a full disk or a closed output, is a failure that says so.
lost_output() {
    local name=$1 redirection=$2 status=0
    env -i HOME="$E2E_HOME" XDG_CACHE_HOME="$E2E_HOME/.cache" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        sh -c "exec \"\$0\" \"\$@\" $redirection" "$CONVERTER" "${@:3}" 2>"$E2E_DIR/err" || status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, expected 1"
    grep -Eq '^converter: the answer could not be written: .+$' "$E2E_DIR/err" ||
        fail "$name: standard error does not say so: $(cat "$E2E_DIR/err")"
}
lost_output "--version to a full disk" '>/dev/full' --version
lost_output "--help to a full disk" '>/dev/full' --help
lost_output "--version to a closed output" '>&-' --version

# The variables that point the banks at a test server are no user's business.
help=$(env -i LANG=C.UTF-8 "$CONVERTER" --help)
grep -q CONVERTER_ <<<"$help" && fail "--help names a variable that is for the tests"

# Started with Qt's options and nothing else, the program opens its windows where they say: with no
# display at all, it paints its first window on Qt's offscreen platform.
env -i HOME="$E2E_HOME" XDG_CACHE_HOME="$E2E_HOME/.cache" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_LOGGING_RULES=qt.widgets.painting=true \
    "${SANITIZER_ENV[@]}" "$CONVERTER" -session x -platform offscreen >/dev/null 2>"$E2E_DIR/qt.log" &
program=$!
E2E_PIDS+=("$program")
for i in $(seq 1 150); do
    grep -q 'Form1' "$E2E_DIR/qt.log" && break
    kill -0 "$program" 2>/dev/null ||
        fail "started with -session x -platform offscreen, the program ended: $(grep -v qt.widgets "$E2E_DIR/qt.log")"
    [ "$i" -lt 150 ] || fail "started with -session x -platform offscreen, the program painted no window"
    sleep 0.1
done
echo "command line: ok"
