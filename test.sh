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

# Runs the tests of one build, then names each test that was skipped with the reason it gave (its
# line that starts "skipped:"), which ctest's own summary leaves out.
run_tests() {
    local preset=$1 build=$2 status=0
    ctest --preset "$preset" -j "$jobs" "${@:3}" || status=$?
    awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
        /^skipped: / { print "Skipped " name ": " substr($0, 10) }' \
        "$build/Testing/Temporary/LastTest.log"
    return "$status"
}

echo "== tests, Release build"
run_tests default build
# The package tests build the .deb with dpkg-buildpackage and lint, unpack and run it: that is the
# Release build's job alone.
echo "== tests, sanitizer build"
run_tests sanitize build-sanitize -LE '^package$'
