#!/usr/bin/env bash
# Start-up benchmark: how long the program takes from launch until its first window is mapped, and
# its peak memory just after, beside a bare Qt Widgets window of the same make-up (the floor).
# Each runs RUNS times in turns on a display of its own; the medians and ratios are printed as a
# row for the table in bench/README.md.
#
#   bench/startup.sh [PROGRAM]     PROGRAM defaults to build/src/app/converter
#   RUNS=15 SETTLE_MS=300 BENCH_BUILD_DIR=build-bench   (the defaults)
source "$(dirname "${BASH_SOURCE[0]}")/startup_lib.sh"

start_display() {
    local n i
    for n in $(seq 150 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        BENCH_PIDS+=($!)
        export DISPLAY=":$n"
        for i in $(seq 1 100); do
            [ -e "/tmp/.X11-unix/X$n" ] && return 0
            sleep 0.1
        done
        echo "Xvfb did not start on :$n" >&2
        exit 1
    done
    echo "no free display number" >&2
    exit 1
}

# One start: prints "microseconds peak_kB". Each start gets fresh runtime and settings folders so
# that none finds what an earlier one left behind.
one_start() {
    local home
    home=$(mktemp -d -p "$scratch")
    (cd "$home" && env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home" \
        XDG_CONFIG_HOME="$home/.config" "$timer" "$settle_ms" "$@")
}

start_display
run_startup_bench
