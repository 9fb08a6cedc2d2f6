#!/usr/bin/env bash
# The README's test command on Debian 13 and its Qt 6.8, in the Debian 13 root of
# scripts/debian13.sh (which needs root rights), building in build/debian13/; then the .deb
# built here (scripts/deb.sh), as published, through the package tests of both releases' builds:
# lintian here and on Debian 13, and installed there and started.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
source scripts/debian13.sh
say() { echo "debian13-test: $*"; }
# The root's layer is thrown away after each command, so the package test may install there.
in_debian13 env TARNVIK_THROWAWAY_ROOT=1 bash scripts/test.sh debian13
deb=$(bash scripts/deb.sh | tail -n 1)
say "checking $(basename "$deb") with lintian here, then on Debian 13, where it is installed"
build_preset ci >/dev/null
TARNVIK_PACKAGE=$deb ctest --preset ci -R '^debian_package_passes_lintian$'
make_scratch
in_debian13 env TARNVIK_THROWAWAY_ROOT=1 TARNVIK_PACKAGE="$deb" ctest --preset debian13 \
    -R '^debian_package_(passes_lintian|installs_and_starts)$' | tee "$SCRATCH/ctest.log"
# CTest passes a skipped test; here, where it may install, the package test must have run.
if grep -q 'Skipped' "$SCRATCH/ctest.log"; then
    say "the package test skipped in the Debian 13 root, where it should have installed"
    exit 1
fi
