#!/usr/bin/env bash
# A distribution's build of the release tarball, run as root in a throwaway layer over a buildd
# root without the network (scripts/packager-build.sh): unpacks the tarball beside its .orig
# name, adds the recipe as debian/ with a changelog at the tarball's version, installs the build
# dependencies for PROFILE from the packages that the root holds (check: all; nocheck: those
# without <!nocheck>), then, as an ordinary user, builds the binary packages with
# dpkg-buildpackage (for nocheck with DEB_BUILD_OPTIONS=nocheck) and checks that the build found
# the tarball's version. The packages and the logs go to OUT.
# Usage: tests/packaging/packager_build.sh TARBALL RECIPE PROFILE JOBS OUT
set -euo pipefail
tarball=$1 recipe=$2 profile=$3 jobs=$4 out=$5
say() { echo "packager build ($profile): $*"; }
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
# apt's build-dep and dpkg-buildpackage both take the profile from DEB_BUILD_PROFILES.
profiles=""
[ "$profile" = nocheck ] && profiles=nocheck

mkdir -p /build
cd /build
cp "$tarball" .
tarball=$(basename "$tarball")
source=${tarball%.tar.gz}
tar -xzf "$tarball"
cp -r "$recipe" "$source/debian"
upstream=$(sed -n 's/^version=//p' "$source/.tarball-version")
date=$(sed -n 's/^date=//p' "$source/.tarball-version")
ln -s "$tarball" "tarnvik_$upstream.orig.tar.gz"
cat >"$source/debian/changelog" <<CHANGELOG
tarnvik ($upstream-1) unstable; urgency=medium

  * Built from the release tarball.

 -- The Tarnvik developers <developers@tarnvik.org>  $(date -u -R -d "@$date")
CHANGELOG
DEB_BUILD_PROFILES=$profiles apt-get build-dep -q -y --no-download --no-install-recommends \
    "/build/$source" >"$out/build-depends.log" 2>&1 ||
    { cat "$out/build-depends.log"; say "the root lacks a build dependency"; exit 1; }

echo 'builder:x:1000:1000:Package builder:/build:/bin/sh' >>/etc/passwd
echo 'builder:x:1000:' >>/etc/group
chown -R builder:builder /build
status=0
setpriv --reuid=1000 --regid=1000 --clear-groups env -i HOME=/build PATH=/usr/bin:/bin \
    LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$profiles" DEB_BUILD_PROFILES="$profiles" bash -c '
    set -euo pipefail
    source=$1 upstream=$2 jobs=$3
    cd "/build/$source"
    dpkg-buildpackage -us -uc -b -J"$jobs"
    found=$(sed -n "s/^TARNVIK_VERSION:INTERNAL=//p" obj-*/CMakeCache.txt)
    [ "$found" = "$upstream" ] ||
        { echo "the build of $source found version $found, not $upstream"; exit 1; }
    echo "the build found version $found, as the tarball says"
' packager "$source" "$upstream" "$jobs" >"$out/build.log" 2>&1 || status=$?
cp /build/*.deb /build/*.buildinfo "$out/" 2>/dev/null || true
if [ $status -ne 0 ]; then
    tail -n 60 "$out/build.log"
    say "dpkg-buildpackage failed (the whole log: $out/build.log)"
    exit 1
fi
tail -n 1 "$out/build.log"
