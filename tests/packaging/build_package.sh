#!/usr/bin/env bash
# Builds the Debian package as `dpkg-buildpackage -us -uc -b` builds it from a clone, but from a
# copy of the clone's files in OUT, so that the clone itself stays as it was. Leaves the package,
# its .changes and the build's log in OUT, and the source package (.dsc) that lintian reads
# debian/ from. Usage: build_package.sh SOURCE OUT
set -euo pipefail
source_dir=$1 out=$2

rm -rf "$out"
mkdir -p "$out/converter"
# The clone's files, committed or not, without what git ignores (the build folders among them); a
# file deleted but not yet committed is left out. A tree that is no clone, as a source tarball
# unpacked, is taken whole but for what its .gitignore names, read by tar without git.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) |
        tar -xf - -C "$out/converter"
else
    tar -C "$source_dir" --exclude-vcs --exclude-vcs-ignores --exclude=./build\* -cf - . |
        tar -xf - -C "$out/converter"
fi

cd "$out"
dpkg-source --build converter >"$out/source.log" 2>&1 || {
    cat "$out/source.log" >&2
    exit 1
}
cd converter
if ! DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    echo "FAIL: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
fi
ls "$out"/converter_*.deb "$out"/converter_*.changes "$out"/converter_*.dsc
