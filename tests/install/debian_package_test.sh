#!/usr/bin/env bash
# The package route as the README gives it: builds the .deb with cpack (or takes the .deb
# given instead of a build folder, or the one that TARNVIK_PACKAGE names, such as one built on
# another Debian release), installs it with apt, starts the installed tarnvik from another
# directory on a virtual X server, and removes it.
# It changes the system, so it runs only where told that the system is a throwaway root
# (TARNVIK_THROWAWAY_ROOT=1, as scripts/debian13-test.sh sets it in the Debian 13 root), as root,
# and where no tarnvik package is installed already; elsewhere it reports itself skipped.
set -euo pipefail
package=${TARNVIK_PACKAGE:-$1}
skip=77
if [ "${TARNVIK_THROWAWAY_ROOT:-}" != 1 ]; then
    echo "skipped: it installs and removes a package, which it does only in a throwaway root" \
        "(TARNVIK_THROWAWAY_ROOT=1)"
    exit $skip
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit $skip
fi
if dpkg-query -W -f='${Status}' tarnvik 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a tarnvik package is installed already, and this test would replace it"
    exit $skip
fi
source "$(dirname "$0")/../../scripts/lib.sh"
source "$(dirname "$0")/main_window.sh"
make_scratch
work=$SCRATCH

mkdir "$work/out"
if [[ $package == *.deb ]]; then
    cp "$package" "$work/out/"
else
    (cd "$package" && cpack -G DEB -B "$work/out" >/dev/null)
fi
deb=$(ls "$work"/out/tarnvik_*_amd64.deb)
# apt reads a local package as its unprivileged user; the scratch folder is root's alone.
chmod 755 "$work" "$work/out"
chmod 644 "$deb"
# Another package manager at work (an automatic upgrade) holds dpkg's lock for a while: apt waits.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q)
CLEAN_ON_EXIT="${apt[*]} purge tarnvik >/dev/null"
"${apt[@]}" install --no-install-recommends "$deb" >/dev/null
[ "$(command -v tarnvik)" = /usr/bin/tarnvik ] || { echo "tarnvik on the PATH is $(command -v tarnvik)"; exit 1; }

start_virtual_display "$work"
start_from_elsewhere tarnvik /usr/share/tarnvik "$work"
