#!/usr/bin/env bash
# The release tarball (scripts/tarball.sh) built as a distribution builds it, with the minimal
# recipe in tests/packaging/debian/: in a buildd root of Debian 12 and one of Debian 13 (made
# once with mmdebstrap --variant=buildd by scripts/roots.sh, which needs root rights, with the
# recipe's build dependencies downloaded but not installed), each build in a throwaway layer
# without the network, as an ordinary user, with only the build dependencies installed: once
# with the tests as debhelper runs them, once with DEB_BUILD_OPTIONS=nocheck. The package of
# each tested build then passes the recipe's autopkgtest in the release's own root (Debian 12's
# of scripts/debian12.sh, Debian 13's of scripts/debian13.sh). The builds run at once, each with
# a share of TARNVIK_JOBS; their packages and logs are in build/packager/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
source scripts/debian12.sh
source scripts/debian13.sh
say() { echo "packager-build: $*"; }
recipe=tests/packaging/debian
work=$PWD/build/packager
rm -rf "$work"
mkdir -p "$work/input"
tarball=$(bash scripts/tarball.sh "$work/input")
# The root sees only the work folder: the tarball, the recipe and the scripts that run there.
cp -r "$recipe" tests/packaging/packager_build.sh tests/packaging/autopkgtest.sh "$work/input/"
# The recipe's build dependencies, continuation lines joined and comments left out.
build_depends=$(awk '/^#/ { next } $1 == "Build-Depends:" { sub(/^[^:]*: */, ""); on = 1
    printf "%s", $0; next } on && /^[ \t]/ { printf " %s", $0; next } { on = 0 }' "$recipe/control")

declare -A number=([bookworm]=12 [trixie]=13)
# buildd_root RELEASE: the buildd root of RELEASE in BUILDD_ROOT, made where missing, with the
# recipe's build dependencies in apt's cache, not installed, its folder named by them.
buildd_root() {
    local options=(--variant=buildd --skip=cleanup/apt/lists --skip=cleanup/apt/cache
        "--customize-hook=chroot \"\$1\" apt-get satisfy -q -y --download-only '$build_depends'")
    BUILDD_ROOT=$(root_folder "debian${number[$1]}-buildd" "$1" "${options[@]}" "$DEBIAN_MIRROR" \
        "$DEBIAN_SECURITY")
    make_root "$BUILDD_ROOT" "$1" "${options[@]}"
}

# build RELEASE PROFILE JOBS: the tarball built in RELEASE's buildd root, into build/packager/.
build() {
    local out="$work/$1-$2" start=$SECONDS
    mkdir -p "$out"
    buildd_root "$1"
    in_root "$BUILDD_ROOT" --no-network --bind "$work" -- \
        bash "$work/input/packager_build.sh" "$tarball" "$work/input/debian" "$2" "$3" "$out" \
        >"$out/result" 2>&1 || { cat "$out/result"; say "$1, $2: FAILED"; return 1; }
    say "$1, $2: $(tail -n 1 "$out/result") ($((SECONDS - start)) s)"
}
# check RELEASE ROOT: the tested build's package through the recipe's autopkgtest in ROOT.
check() {
    local deb
    deb=$(ls "$work/$1-check"/tarnvik_*.deb)
    in_root "$2" --no-network --bind "$work" -- \
        bash "$work/input/autopkgtest.sh" "$tarball" "$work/input/debian" "$deb" \
        >"$work/$1-autopkgtest.log" 2>&1 ||
        { cat "$work/$1-autopkgtest.log"; say "$1: the autopkgtest FAILED"; return 1; }
    say "$1: $(tail -n 1 "$work/$1-autopkgtest.log")"
}

# The roots first, one at a time, so that the builds find them made.
for release in bookworm trixie; do
    buildd_root $release
done
debian12_root
debian13_root
say "building $(basename "$tarball") in Debian 12 and 13, with the tests and without"
jobs=$(((TARNVIK_JOBS + 3) / 4))
pids=()
for release in bookworm trixie; do
    for profile in check nocheck; do
        build $release $profile $jobs &
        pids+=($!)
    done
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ $failed = 0 ] || exit 1
check bookworm "$DEBIAN12_ROOT" &
pids=($!)
check trixie "$DEBIAN13_ROOT" || failed=1
wait "${pids[0]}" || failed=1
[ $failed = 0 ] || exit 1
say "Debian 12 and 13 build the tarball with the tests and without; the packages pass the autopkgtest"
