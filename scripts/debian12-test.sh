#!/usr/bin/env bash
# The .deb built here (scripts/deb.sh), as published, installed in the Debian 12 root of
# scripts/debian12.sh (which needs root rights) and started there by the package test of this
# machine's build, never on this machine; then apt's upgrade to it from the first release's .deb,
# 1.0.0, built once from its commit (and kept beside the roots).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
source scripts/debian12.sh
say() { echo "debian12-test: $*"; }
first_release=7f1f74d5d5627e2462dfca11b19396e07722baff

deb=$(bash scripts/deb.sh | tail -n 1)
build_preset ci >/dev/null
make_scratch
say "installing $(basename "$deb") in the Debian 12 root"
in_debian12 env TARNVIK_THROWAWAY_ROOT=1 TARNVIK_PACKAGE="$deb" ctest --preset ci \
    -R '^debian_package_installs_and_starts$' | tee "$SCRATCH/ctest.log"
# CTest passes a skipped test; in the root, where it may install, the package test must run.
if grep -q 'Skipped' "$SCRATCH/ctest.log"; then
    say "the package test skipped in the Debian 12 root, where it should have installed"
    exit 1
fi

# The .deb of the first release, as its own scripts built it, dated from its commit.
old="$roots_cache/tarnvik-1.0.0-${first_release:0:12}"
if [ ! -e "$old/.complete" ]; then
    git cat-file -e "$first_release^{commit}" 2>/dev/null ||
        { say "this clone lacks commit $first_release, whose 1.0.0 the upgrade starts from"; exit 1; }
    say "building the 1.0.0 .deb of $first_release into $old"
    mkdir -p "$SCRATCH/first"
    git archive "$first_release" | tar -x -C "$SCRATCH/first"
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$first_release") \
        bash "$SCRATCH/first/scripts/deb.sh" >"$SCRATCH/first.log" 2>&1 ||
        { tail -n 30 "$SCRATCH/first.log"; exit 1; }
    rm -rf "$old"
    mkdir -p "$old"
    cp "$SCRATCH"/first/build/package/tarnvik_*.deb "$old/"
    touch "$old/.complete"
fi
# The cache is not bound in the root; the scratch folder, under /tmp, is.
cp "$old"/tarnvik_*.deb "$SCRATCH/"
in_debian12 env TARNVIK_THROWAWAY_ROOT=1 bash tests/packaging/deb_upgrade_test.sh \
    "$SCRATCH/$(basename "$old"/tarnvik_*.deb)" "$deb"
