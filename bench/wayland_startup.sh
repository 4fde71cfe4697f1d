#!/usr/bin/env bash
# Start-up benchmark on Wayland: how long the program takes from launch until the compositor
# receives its first frame, and its peak memory just after, beside the same bare Qt Widgets window
# as bench/startup.sh (the floor), both as native clients of one headless weston. The time is read
# from weston's protocol log: the commit that first brings a buffer to the surface of the first
# top-level window (xdg_toplevel) of the client started, stamped by weston to the millisecond.
#
#   bench/wayland_startup.sh [PROGRAM]     PROGRAM defaults to build/src/app/converter
#   RUNS=15 SETTLE_MS=300 BENCH_BUILD_DIR=build-bench   (the defaults)
source "$(dirname "${BASH_SOURCE[0]}")/startup_lib.sh"

runtime="$scratch/runtime"
socket="$runtime/bench"
log="$scratch/weston.log"

# Weston stamps its log in local time: UTC keeps that comparable with the launch's clock.
start_compositor() {
    local i
    mkdir -m 0700 "$runtime"
    TZ=UTC XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
        --no-config --idle-time=0 --socket=bench --logger-scopes=log,proto --log="$log" \
        >"$scratch/weston.out" 2>&1 &
    BENCH_PIDS+=($!)
    for i in $(seq 1 100); do
        [ -S "$socket" ] && return 0
        sleep 0.1
    done
    echo "weston did not start: $(tail -n 5 "$scratch/weston.out")" >&2
    exit 1
}

# The time of day, in seconds, at which the compositor received the first frame of a top-level
# window, reading the log from byte offset $1 on; nothing while there is none.
first_frame() {
    tail -c +$(($1 + 1)) "$log" | awk '
        $5 != "rq" { next }
        $6 ~ /\.get_xdg_surface\(/ {
            xdg = $8; sub(/,$/, "", xdg); surface = $9; sub(/\)$/, "", surface)
            surface_of[$4 " " xdg] = surface; next }
        $6 ~ /^xdg_surface@[0-9]+\.get_toplevel\(/ {
            xdg = $6; sub(/\..*/, "", xdg); toplevel[$4 " " surface_of[$4 " " xdg]] = 1; next }
        $6 ~ /^wl_surface@[0-9]+\.attach\(wl_buffer@/ {
            surface = $6; sub(/\..*/, "", surface)
            if (toplevel[$4 " " surface]) attached[$4 " " surface] = 1; next }
        $6 ~ /^wl_surface@[0-9]+\.commit\(\)/ {
            surface = $6; sub(/\..*/, "", surface)
            if (attached[$4 " " surface]) {
                split(substr($2, 1, 12), t, ":"); print t[1] * 3600 + t[2] * 60 + t[3]; exit } }'
}

# One start: prints "microseconds peak_kB". Each start gets fresh runtime and settings folders so
# that none finds what an earlier one left behind, and only the compositor's socket to show on.
one_start() {
    local home offset pid frame launched peak i
    home=$(mktemp -d -p "$scratch")
    offset=$(stat -c %s "$log")
    (cd "$home" && echo "$EPOCHREALTIME" >"$home/launched" &&
        exec env -u DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home/.config" \
            WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$1" >/dev/null 2>&1) &
    pid=$!
    for i in $(seq 1 3000); do
        frame=$(first_frame "$offset")
        [ -n "$frame" ] && break
        [ "$i" -lt 3000 ] || { echo "no frame from $1 in time" >&2; exit 1; }
        sleep 0.01
    done
    sleep "$(awk -v ms="$settle_ms" 'BEGIN { print ms / 1000 }')"
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    launched=$(cat "$home/launched")
    awk -v frame="$frame" -v launched="$launched" -v peak="$peak" 'BEGIN {
        elapsed = frame - launched % 86400
        if (elapsed < -43200) elapsed += 86400   # midnight came between the two
        printf "%d %d\n", elapsed * 1000000, peak }'
}

start_compositor
run_startup_bench
