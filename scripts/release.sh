#!/usr/bin/env bash
# Makes everything that a release publishes, into OUT (build/release unless told), from a clean
# tree at the release's commit (docs/releasing.md): the source tarball (scripts/tarball.sh), the
# .deb (scripts/deb.sh), the Windows zip, installer and winget manifest (scripts/windows.sh
# --outputs-only), and SHA256SUMS over them all. With --snapshot, the same at any later commit,
# named by its version (the reproduce check). It stops with a message, and makes nothing, on a
# tree with uncommitted changes or whose version has no release entry in the metainfo.
# Usage: scripts/release.sh [--snapshot] [OUT]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
say() { echo "release: $*" >&2; }
stop() {
    say "$*"
    say "nothing was made"
    exit 1
}
snapshot=no
if [ "${1:-}" = --snapshot ]; then
    snapshot=yes
    shift
fi
out=$(realpath -m "${1:-build/release}")

[ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ] ||
    stop "$PWD is no git work tree: a release is made from a clone"
changes=$(git status --porcelain --untracked-files=normal)
[ -z "$changes" ] || stop "the tree has uncommitted changes, which the release would not hold:
$changes
commit them (or stash them) first"
release=$(sed -n 's/^project(tarnvik VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
metainfo=packaging/org.tarnvik.Tarnvik.metainfo.xml
newest=$(sed -n 's/^ *<release version="\([^"]*\)" date="[0-9-]*">$/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$release" ] || stop "$metainfo has no release entry for $release (its newest is" \
    "${newest:-none}): add <release version=\"$release\" date=\"YYYY-MM-DD\"> first in" \
    "<releases>, saying what changed for users, in the commit that sets the version"
version=$(cmake -DSOURCE=. -P cmake/version.cmake | sed -n 's/^version=//p')
[ -n "$version" ] || stop "cmake/version.cmake gave no version"
if [ $snapshot = no ] && [ "$version" != "$release" ]; then
    stop "this commit is $version, after the release $release: a release is made at the" \
        "commit that sets its version in CMakeLists.txt (or give --snapshot)"
fi

say "making Tarnvik $version into $out"
# Made beside the folder and moved there whole, so that a failed run leaves no half release.
partial="$out.partial"
rm -rf "$partial"
mkdir -p "$partial"
trap 'rm -rf "$partial"' EXIT
bash scripts/tarball.sh "$partial" >/dev/null
cp "$(bash scripts/deb.sh | tail -n 1)" "$partial/"
bash scripts/windows.sh --outputs-only >&2
cp "$(windows_zip build/windows)" "$(windows_installer build/windows)" "$partial/"
cp -r build/windows/winget "$partial/winget"
sums=$(cd "$partial" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum)
echo "$sums" >"$partial/SHA256SUMS"
rm -rf "$out"
mv "$partial" "$out"
trap - EXIT
say "$(cd "$out" && cat SHA256SUMS)"
echo "$out"
