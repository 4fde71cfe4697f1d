#!/usr/bin/env bash
# A program killed while it rewrites its rate must leave CC.ini whole: the rate before or the rate
# after, never a piece of either. The writer is killed with SIGKILL, which it cannot catch, at a
# random moment within its stream of writes, a few hundred times over.
set -euo pipefail

WRITER=${1:?usage: rate_survives_a_kill.sh RATE_WRITER}
KILLS=300

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FOLDER="$WORK/app"
mkdir "$FOLDER"
printf '3.8|' >"$FOLDER/CC.ini"
mkfifo "$WORK/said" "$WORK/silent"
# Waiting on a pipe that never speaks is a sleep that needs no process of its own.
exec {silent}<>"$WORK/silent"
shopt -s nullglob

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

seen_first=0
seen_second=0
for ((kill = 1; kill <= KILLS; kill++)); do
    "$WRITER" "$FOLDER" >"$WORK/said" &
    pid=$!
    read -r said <"$WORK/said" || said=
    [ "$said" = writing ] || fail "kill $kill: the writer did not start writing"
    printf -v pause '0.%03d' $((RANDOM % 31))
    read -r -t "$pause" -u "$silent" || true
    kill -KILL "$pid"
    status=0
    wait "$pid" 2>/dev/null || status=$?
    [ "$status" -eq 137 ] || fail "kill $kill: the writer ended by itself with status $status"

    [ -f "$FOLDER/CC.ini" ] || fail "kill $kill: CC.ini is gone"
    # Read to the end; a read that stops early has met a NUL byte, which no rate holds.
    if IFS= read -r -d '' stored <"$FOLDER/CC.ini"; then
        fail "kill $kill: CC.ini holds a NUL byte after '$stored'"
    fi
    case "$stored" in
    '4.21|') seen_first=$((seen_first + 1)) ;;
    '3.8|') seen_second=$((seen_second + 1)) ;;
    *) fail "kill $kill: CC.ini holds '$stored'" ;;
    esac
    # What a killed save leaves beside the file may stay there; clearing it keeps the folder small.
    leftovers=("$FOLDER"/CC.ini?*)
    [ ${#leftovers[@]} -eq 0 ] || rm -f "${leftovers[@]}"
done

echo "$KILLS kills: CC.ini held 4.21 after $seen_first, 3.8 after $seen_second"
# Kills that always found the same rate would not have landed among the writes.
if [ "$seen_first" -eq 0 ] || [ "$seen_second" -eq 0 ]; then
    fail "the rate never changed"
fi
