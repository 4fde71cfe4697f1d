#!/usr/bin/env bash
# The Debian package that build_package.sh built in PACKAGE_DIR is one a Debian maintainer would
# accept: lintian, pedantic, finds no tag at all that an override with a reason does not answer;
# the program carries Debian's hardening and no run path, nor does the build tree's; and the package
# names each thing it needs once, what it can do without only as a recommendation.
# Usage: package_checks.sh SOURCE PACKAGE_DIR BUILD_TREE_PROGRAM
set -euo pipefail
source_dir=$1 package_dir=$2 built=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

changes=$(ls "$package_dir"/converter_*.changes)
source_package=$(ls "$package_dir"/converter_*.dsc)
deb=$(ls "$package_dir"/converter_*_*.deb | grep -v -- -dbgsym)

echo "== lintian --pedantic"
# Standards-Version is the policy of the release the package is for (unstable), which may be newer
# than the one this machine's lintian was written for: that lintian then says only that it is older.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning,info,pedantic \
    --suppress-tags newer-standards-version "$changes" "$source_package" ||
    fail "lintian reports a tag (above) that no override answers"
# Each override says why it is right for this package, in a comment just above it.
for overrides in "$source_dir"/debian/*lintian-overrides "$source_dir"/debian/source/lintian-overrides; do
    [ -f "$overrides" ] || continue
    awk -v file="$overrides" '
        /^[[:space:]]*#/ { commented = 1; next }
        /^[[:space:]]*$/ { commented = 0; next }
        !commented { print file ": no comment says why: " $0; bad = 1 }
        END { exit bad }' "$overrides" || fail "an override without a reason"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/converter
helper=$root/usr/libexec/converter/converter-get

echo "== hardening-check"
# Debian's hardening in a packaged binary, Fortify's answer being one that fortify matches:
# check_hardening BINARY FORTIFY.
check_hardening() {
    local report expected
    report=$(hardening-check "$1" || true)
    echo "$report"
    for expected in "Stack protected: yes" "Fortify Source functions: $2" \
        "Read-only relocations: yes" "Immediate binding: yes"; do
        grep -qE "^ $expected" <<<"$report" || fail "the packaged $1 lacks: ${expected%%:*}"
    done
}
check_hardening "$program" yes
# The helper's only calls of the functions Fortify guards (memcpy and memmove of the standard
# library's strings, readlink into a buffer of a size it passes) leave Fortify nothing to check;
# the program, built with the same flags, holds to yes.
check_hardening "$helper" "(yes|unknown, no protectable libc functions used|no, only unprotected functions found)"

echo "== run paths"
# An empty entry, or one relative to the program, would let the folder the program is started from,
# or the one it is copied to, supply the libraries it links.
for binary in "$built" "$(dirname "$built")/converter-get" "$program" "$helper"; do
    tags=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$tags" ] || fail "$binary carries a run path: $tags"
done

echo "== relations"
field() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -v '^$' || true; }
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $(echo $depends)"
echo "Recommends: $(echo $recommends)"
# The libraries it links, found by dpkg-shlibdeps, and what it loads at run time: Qt's platform
# plugins, and for today's rate the TLS back end (in libqt6network6) and the certificates.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins ca-certificates; do
    grep -qx "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
# Qt's own translations of its buttons and its Wayland platform: the program works without them.
for wanted in qt6-translations-l10n qt6-wayland; do
    grep -qx "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted"
    grep -qx "$wanted" <<<"$depends" && fail "the package depends on $wanted, which it only wants"
done
twice=$(printf '%s\n%s\n' "$depends" "$recommends" | sort | uniq -d)
[ -z "$twice" ] || fail "named more than once: $twice"

[ "$failures" -eq 0 ] || exit 1
echo "package checks: ok"
