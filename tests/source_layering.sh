#!/usr/bin/env bash
# Every include between the source folders points down: app → windows → frame and controls →
# numeric, with the rate's file and the banks' rates between the currency window and the frame; the
# rate's file names the banks its rate came from, and both rest on the program's own files (where
# the program is and which of its files it believes).
# A base folder that included a window would tie the two together in a circle.
set -euo pipefail
src=${1:?usage: source_layering.sh SRC_DIR}

declare -A allowed=(
    [numeric]="numeric"
    [program_files]="program_files"
    [controls]="controls numeric"
    [frame]="frame numeric"
    [temperature]="temperature frame controls numeric"
    [time]="time frame controls numeric"
    [rate_file]="rate_file bank_rates program_files frame numeric"
    [bank_rates]="bank_rates program_files frame numeric"
    [get_helper]="get_helper bank_rates program_files"
    [currency]="currency rate_file bank_rates program_files frame controls numeric"
    [app]="app temperature time currency rate_file bank_rates program_files frame controls numeric"
)

status=0
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line included; do
        target=${included#*\"}
        target=${target%%/*}
        [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
        echo "$file:$line: $folder/ must not include $target/" >&2
        status=1
    done < <(grep -rnoE '#include "[a-z_]+/' "$src/$folder" || true)
done
# A folder of sources that no rule names would escape every rule.
for folder in "$src"/*/; do
    folder=$(basename "$folder")
    [ -n "${allowed[$folder]:-}" ] && continue
    echo "$src/$folder: no rule says what $folder/ may include" >&2
    status=1
done
# Where the program is and which files it believes is decided below every other folder, with Qt
# Core at most: the rate's files and the helper rest on it.
if grep -rnE '#include <Q(Gui|Widget|Network|Application|Process)' "$src/program_files"; then
    echo "program_files/ may use Qt Core alone" >&2
    status=1
fi
# The numeric core stays plain C++, so that it builds, fuzzes and benchmarks without Qt.
if grep -rnE '#include <Q' "$src/numeric"; then
    echo "numeric/ must not use Qt" >&2
    status=1
fi
exit $status
