#!/usr/bin/env bash
# The Linux program on Debian 13's Qt 6.8, in the Debian 13 root of scripts/debian13.sh (which
# needs root rights): built with warnings as errors in build/debian13/ and every test run there,
# as scripts/test.sh does on this machine's Qt; then the .deb built here (scripts/deb.sh)
# installed there and started, as the package test does.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
source scripts/debian13.sh
say() { echo "debian13-test: $*"; }
in_debian13 cmake --preset debian13
in_debian13 cmake --build --preset debian13 --parallel "$TARNVIK_JOBS"
in_debian13 ctest --preset debian13 --parallel "$TARNVIK_JOBS"
deb=$(bash scripts/deb.sh | tail -n 1)
say "installing and starting $(basename "$deb") from this machine on Debian 13"
in_debian13 bash tests/install/debian_package_test.sh "$deb"
