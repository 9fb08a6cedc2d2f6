#!/usr/bin/env bash
# The recipe's autopkgtest, run as root in a throwaway layer over a root of the release that DEB
# was built on, without the network (scripts/packager-build.sh): apt installs DEB and the tests'
# other dependencies from what the root holds, then each test of debian/tests/control runs as
# an ordinary user from the unpacked tarball with the recipe as debian/, as autopkgtest runs it.
# Usage: tests/packaging/autopkgtest.sh TARBALL RECIPE DEB
set -euo pipefail
tarball=$1 recipe=$2 deb=$3
say() { echo "autopkgtest: $*"; }
export DEBIAN_FRONTEND=noninteractive
field() { sed -n "s/^$1: *//p" "$recipe/tests/control"; }
apt-get install -q -y --no-install-recommends "$deb" >/tmp/install.log 2>&1 ||
    { cat /tmp/install.log; say "apt could not install $(basename "$deb")"; exit 1; }
depends=$(field Depends | sed 's/@, *//; s/, *@//')
apt-get satisfy -q -y --no-download --no-install-recommends "$depends" >/tmp/install.log 2>&1 ||
    { cat /tmp/install.log; say "the root lacks a test dependency of $depends"; exit 1; }

echo 'tester:x:1000:1000:Tester:/home/tester:/bin/sh' >>/etc/passwd
echo 'tester:x:1000:' >>/etc/group
mkdir -p /home/tester/source
tar -xzf "$tarball" -C /home/tester/source --strip-components=1
cp -r "$recipe" /home/tester/source/debian
chown -R tester:tester /home/tester
for test in $(field Tests); do
    say "$test"
    setpriv --reuid=1000 --regid=1000 --clear-groups env -i HOME=/home/tester \
        PATH=/usr/bin:/bin LC_ALL=C.UTF-8 bash -c 'cd /home/tester/source && exec "$0"' \
        "debian/tests/$test" || { say "$test failed on $(basename "$deb")"; exit 1; }
done
