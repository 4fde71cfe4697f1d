#!/usr/bin/env bash
# Start-up benchmark: how long the program takes from launch until its first window is mapped, and
# its peak memory just after, beside a bare Qt Widgets window of the same make-up (the floor).
# Each runs RUNS times in turns on a display of its own; the medians and ratios are printed as a
# row for the table in bench/README.md.
#
#   bench/startup.sh [PROGRAM]     PROGRAM defaults to build/src/app/converter
#   RUNS=15 SETTLE_MS=300 BENCH_BUILD_DIR=build-bench   (the defaults)
source "$(dirname "${BASH_SOURCE[0]}")/startup_lib.sh"

# Xvfb picks a free display itself and writes its number once it accepts clients: two benchmarks
# started at once would otherwise both take the first number that looks free. -noreset: a server
# that resets as its last client leaves refuses the next start that comes just then.
start_display() {
    local i
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    BENCH_PIDS+=($!)
    for i in $(seq 1 100); do
        if [ -s "$scratch/display" ]; then
            export DISPLAY=":$(head -n 1 "$scratch/display")"
            return 0
        fi
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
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
