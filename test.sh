#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the Release build, and once more
# under AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# Nothing may depend on the region's number format, which needs a locale that writes numbers with
# a decimal comma (de_DE); the Hebrew tests start the program as a Hebrew desktop would (he_IL).
ensure_locales de_DE he_IL ar_EG ru_RU

jobs=$(nproc)
for preset in default sanitize; do
    echo "== $preset build"
    cmake --preset "$preset" -DCONVERTER_BUILD_TESTS=ON
    cmake --build --preset "$preset" -j "$jobs"
done

echo "== tests, Release build"
ctest --preset default -j "$jobs"
# The package test builds and unpacks a .deb: that is the Release build's job alone.
echo "== tests, sanitizer build"
ctest --preset sanitize -j "$jobs" -E '^e2e_installed_package$'
