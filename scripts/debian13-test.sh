#!/usr/bin/env bash
# The README's test command on Debian 13 and its Qt 6.8, in the Debian 13 root of
# scripts/debian13.sh (which needs root rights), building in build/debian13/; then the .deb
# built here (scripts/deb.sh) checked by both releases' lintian, and installed there and
# started, as the package test does.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
source scripts/debian13.sh
say() { echo "debian13-test: $*"; }
in_debian13 bash scripts/test.sh debian13
deb=$(bash scripts/deb.sh | tail -n 1)
say "checking $(basename "$deb") with lintian here and on Debian 13"
bash tests/install/debian_package_lint.sh "$deb"
in_debian13 bash tests/install/debian_package_lint.sh "$deb"
say "installing and starting $(basename "$deb") from this machine on Debian 13"
in_debian13 bash tests/install/debian_package_test.sh "$deb"
