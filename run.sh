#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to show the program on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi

source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset default -DCONVERTER_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default -j "$(nproc)"
exec ./build/src/app/converter
