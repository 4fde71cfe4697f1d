#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_comma_locale

cmake --preset default -DCONVERTER_BUILD_TESTS=ON
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
