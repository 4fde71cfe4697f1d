#!/usr/bin/env bash
# Start-up benchmark: how long the program takes from launch until its first window is mapped, and
# its peak memory just after, beside a bare Qt Widgets window of the same make-up (the floor).
# Each runs RUNS times in turns on a display of its own; the medians and ratios are printed as a
# row for the table in bench/README.md.
#
#   bench/startup.sh [PROGRAM]     PROGRAM defaults to build/src/app/converter
#   RUNS=15 SETTLE_MS=300 BENCH_BUILD_DIR=build-bench   (the defaults)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(realpath "${1:-$root/build/src/app/converter}")
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=${RUNS:-15}
settle_ms=${SETTLE_MS:-300}
[ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }

# shellcheck source=../scripts/packages.sh
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

# The floor is built as the program is: Release.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCONVERTER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target map_timer startup_floor -j2 >/dev/null
timer=$build/bench/map_timer
floor=$build/bench/startup_floor

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

start_display() {
    local n i
    for n in $(seq 150 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_display
# One start of each, not counted, so that neither pays alone for the font cache and the disk.
one_start "$floor" >/dev/null
one_start "$program" >/dev/null
for i in $(seq 1 "$runs"); do
    one_start "$floor" >>"$scratch/floor"
    one_start "$program" >>"$scratch/program"
done

floor_ms=$(cut -d' ' -f1 "$scratch/floor" | median | awk '{ printf "%.1f", $1 / 1000 }')
program_ms=$(cut -d' ' -f1 "$scratch/program" | median | awk '{ printf "%.1f", $1 / 1000 }')
floor_mb=$(cut -d' ' -f2 "$scratch/floor" | median | awk '{ printf "%.1f", $1 / 1024 }')
program_mb=$(cut -d' ' -f2 "$scratch/program" | median | awk '{ printf "%.1f", $1 / 1024 }')
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "runs: $runs each, settle: ${settle_ms} ms, program: $program"
echo "| date | cores | memory | floor start (ms) | program start (ms) | ratio | floor peak (MB) | program peak (MB) | ratio |"
echo "|---|---|---|---|---|---|---|---|---|"
echo "| $(date +%F) | $(nproc) | $(free -g | awk '/^Mem:/ { print $2 " GiB" }') | $floor_ms | $program_ms |" \
    "$(ratio "$program_ms" "$floor_ms") | $floor_mb | $program_mb | $(ratio "$program_mb" "$floor_mb") |"
