#!/usr/bin/env bash
# apt's upgrade of an installed Tarnvik: OLD is installed, then NEW over it, as a user who
# installed a published .deb and then installs a later one. NEW must sort after OLD for dpkg,
# apt must replace OLD (not keep it as "already the newest version"), and every file on disk must
# be NEW's (dpkg --verify, the changelog's first entry at NEW's version). Then tarnvik is purged.
# It installs and removes packages, so it runs only as root where told that the system is a
# throwaway root (TARNVIK_THROWAWAY_ROOT=1, as scripts/debian12-test.sh sets it).
# Usage: tests/packaging/deb_upgrade_test.sh OLD.deb NEW.deb
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
source "$(dirname "$0")/../../scripts/lib.sh"
if [ "${TARNVIK_THROWAWAY_ROOT:-}" != 1 ] || [ "$(id -u)" -ne 0 ]; then
    echo "deb upgrade: runs only as root in a throwaway root (TARNVIK_THROWAWAY_ROOT=1)"
    exit 1
fi
count_checks "deb upgrade"
make_scratch
# apt reads a local package as its unprivileged user; the scratch folder is root's alone.
chmod 755 "$SCRATCH"
cp "$old" "$new" "$SCRATCH/"
chmod 644 "$SCRATCH"/*.deb
old=$SCRATCH/$(basename "$old")
new=$SCRATCH/$(basename "$new")
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q
    --no-install-recommends)
installed() { dpkg-query -W -f='${Version}' tarnvik; }
old_version=$(dpkg-deb -f "$old" Version)
new_version=$(dpkg-deb -f "$new" Version)

dpkg --compare-versions "$old_version" lt "$new_version" ||
    fail "dpkg puts $new_version at or before $old_version"
pass
CLEAN_ON_EXIT="${apt[*]} purge tarnvik >/dev/null 2>&1 || true"
"${apt[@]}" install "$old" >/dev/null
[ "$(installed)" = "$old_version" ] || fail "$(basename "$old") installed $(installed)"
pass
"${apt[@]}" install "$new" >"$SCRATCH/upgrade.log" 2>&1 ||
    fail "apt did not install $(basename "$new") over $old_version: $(cat "$SCRATCH/upgrade.log")"
! grep -q "already the newest version" "$SCRATCH/upgrade.log" ||
    fail "apt kept $old_version: $(grep "newest" "$SCRATCH/upgrade.log")"
[ "$(installed)" = "$new_version" ] || fail "after the upgrade, tarnvik $(installed) is installed"
grep -q "Unpacking tarnvik ($new_version) over ($old_version)" "$SCRATCH/upgrade.log" ||
    fail "apt's log shows no upgrade: $(cat "$SCRATCH/upgrade.log")"
pass
dpkg --verify tarnvik || fail "files on disk differ from those of $new_version"
first=$(zcat /usr/share/doc/tarnvik/changelog.gz | head -n 1)
[[ $first == "tarnvik ($new_version) "* ]] || fail "the installed changelog begins '$first'"
pass
echo "deb upgrade: apt replaced tarnvik $old_version with $new_version"
all_passed
