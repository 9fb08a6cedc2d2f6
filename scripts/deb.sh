#!/usr/bin/env bash
# The Debian package as it is published: the program alone (preset package, no tests), packed
# with cpack in build/package/, dated from the last commit, with SHA256SUMS beside it; prints
# the package's path.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset package >&2
cd build/package
rm -f tarnvik_*.deb SHA256SUMS
reproducible_cpack -G DEB >&2
deb=$(ls tarnvik_*.deb)
sha256sum "$deb" >SHA256SUMS
echo "$PWD/$deb"
