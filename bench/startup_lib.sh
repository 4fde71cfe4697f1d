# The parts of the start-up benchmarks that do not depend on the display: the arguments, the
# floor built as the program is, the turns, the medians and the row for bench/README.md. Source
# it, define one_start (runs the program it is given once and prints "microseconds peak_kB"), then
# call run_startup_bench.
#
#   SCRIPT [PROGRAM]     PROGRAM defaults to build/src/app/converter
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
BENCH_PIDS=()
cleanup() {
    local pid
    for pid in "${BENCH_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The figures are written with a '.', whatever language the program is measured in.
awk() { LC_ALL=C command awk "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Starts the floor and the program in turns and prints the medians as a row of the table.
run_startup_bench() {
    local i
    # One start of each, not counted, so that neither pays alone for the font cache and the disk.
    one_start "$floor" >/dev/null
    one_start "$program" >/dev/null
    for i in $(seq 1 "$runs"); do
        one_start "$floor" >>"$scratch/floor"
        one_start "$program" >>"$scratch/program"
    done

    local floor_ms program_ms floor_mb program_mb
    floor_ms=$(cut -d' ' -f1 "$scratch/floor" | median | awk '{ printf "%.1f", $1 / 1000 }')
    program_ms=$(cut -d' ' -f1 "$scratch/program" | median | awk '{ printf "%.1f", $1 / 1000 }')
    floor_mb=$(cut -d' ' -f2 "$scratch/floor" | median | awk '{ printf "%.1f", $1 / 1024 }')
    program_mb=$(cut -d' ' -f2 "$scratch/program" | median | awk '{ printf "%.1f", $1 / 1024 }')

    echo "runs: $runs each, settle: ${settle_ms} ms, program: $program"
    echo "| date | cores | memory | floor start (ms) | program start (ms) | ratio | floor peak (MB) | program peak (MB) | ratio |"
    echo "|---|---|---|---|---|---|---|---|---|"
    echo "| $(date +%F) | $(nproc) | $(free -g | awk '/^Mem:/ { print $2 " GiB" }') | $floor_ms | $program_ms |" \
        "$(ratio "$program_ms" "$floor_ms") | $floor_mb | $program_mb | $(ratio "$program_mb" "$floor_mb") |"
}
