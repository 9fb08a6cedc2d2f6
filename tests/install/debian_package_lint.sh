#!/usr/bin/env bash
# The .deb as a Debian maintainer checks it: packs the build folder given with cpack (or takes
# the one that TARNVIK_PACKAGE names instead, as published), then lintian with no error or
# warning, its manual page without a warning from man, its changelog at the package's version,
# its metainfo with screenshots and no note but the pedantic one, an installed size under 1 MiB,
# and its files: those of a plain install of the build folder, with the manual page compressed
# and Debian's own files beside them.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
make_scratch
work=$SCRATCH
fail() {
    echo "$*"
    exit 1
}

build_dir=$1
if [ -n "${TARNVIK_PACKAGE:-}" ]; then
    cp "$TARNVIK_PACKAGE" "$work/"
else
    (cd "$build_dir" && cpack -G DEB -B "$work" >/dev/null)
fi
deb=$(ls "$work"/tarnvik_*.deb)

# Every tag is printed for a reader; only errors and warnings fail.
lintian --pedantic --display-info --fail-on error,warning "$deb" ||
    fail "lintian $(lintian --version | cut -d' ' -f2) finds an error or a warning"

dpkg-deb -x "$deb" "$work/root"
version=$(dpkg-deb -f "$deb" Version)
page="$work/root/usr/share/man/man1/tarnvik.1.gz"
[ -e "$page" ] || fail "no manual page tarnvik(1)"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns of tarnvik(1): $warnings"
first=$(zcat "$work/root/usr/share/doc/tarnvik/changelog.gz" | head -n 1)
[[ $first == "tarnvik ($version) "* ]] || fail "the changelog begins '$first', not at $version"
# Debian 12's AppStream predates the developer tag, which it notes as unknown.
metainfo="$work/root/usr/share/metainfo/org.tarnvik.Tarnvik.metainfo.xml"
notes=$(appstreamcli validate --no-net --pedantic "$metainfo" | grep -E '^[EWI]:' |
    grep -v 'unknown-tag developer$' || true)
[ -z "$notes" ] || fail "AppStream notes of the metainfo: $notes"
grep -q '<screenshot' "$metainfo" || fail "the metainfo shows no screenshot"
DESTDIR="$work/plain" cmake --install "$build_dir" --prefix /usr >/dev/null
wanted=$( (cd "$work/plain" && find . -type f -printf '%P\n' |
    sed 's|^usr/share/man/man1/tarnvik\.1$|&.gz|'
    printf '%s\n' usr/share/doc/tarnvik/copyright usr/share/doc/tarnvik/changelog.gz \
        usr/share/lintian/overrides/tarnvik) | sort)
packed=$(cd "$work/root" && find . -type f -printf '%P\n' | sort)
[ "$packed" = "$wanted" ] || fail "the package's files are not a plain install's and Debian's own:
$(diff <(echo "$wanted") <(echo "$packed") | grep '^[<>]')"
size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$size" -lt 1024 ] || fail "the package installs $size KiB, not under 1 MiB"
echo "$(basename "$deb"): lintian clean, tarnvik(1) and the changelog at $version, $size KiB"
