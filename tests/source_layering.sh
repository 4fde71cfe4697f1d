#!/usr/bin/env bash
# Every include between the source folders points down: app → windows → frame and controls →
# numeric. Below the currency window, the program's side of fetching rates rests on the banks'
# plain readers, the helper's answer and the rate's files; those rest on the program's own files
# (where the program is and which of its files it believes). The windows never reach the helper.
# A base folder that included a window would tie the two together in a circle.
set -euo pipefail
src=${1:?usage: source_layering.sh SRC_DIR}

declare -A allowed=(
    [numeric]="numeric"
    [qt_text]="qt_text"
    [currencies]="currencies"
    [program_files]="program_files"
    [controls]="controls numeric qt_text"
    [frame]="frame numeric qt_text"
    [temperature]="temperature frame controls numeric qt_text"
    [time]="time frame controls numeric qt_text"
    [rate_file]="rate_file program_files frame numeric qt_text currencies"
    [bank_rates]="bank_rates numeric qt_text currencies"
    [get_helper]="get_helper program_files"
    [fetched_rates]="fetched_rates bank_rates get_helper rate_file program_files frame numeric qt_text currencies"
    [currency]="currency fetched_rates bank_rates rate_file program_files frame controls numeric qt_text currencies"
    [app]="app temperature time currency fetched_rates bank_rates rate_file program_files frame controls numeric qt_text currencies"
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
# Only the helper loads Qt Network: the program starts without it and the libraries it brings.
if grep -rnE '#include <QNetwork|#include <QSsl|#include <QtNetwork' "$src" | grep -v "^$src/get_helper/"; then
    echo "only get_helper/ may use Qt Network" >&2
    status=1
fi
# The numeric core and the list of currencies stay plain C++, so that they build, fuzz and
# benchmark without Qt.
if grep -rnE '#include <Q' "$src/numeric" "$src/currencies"; then
    echo "numeric/ and currencies/ must not use Qt" >&2
    status=1
fi
exit $status
