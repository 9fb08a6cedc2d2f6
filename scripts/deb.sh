#!/usr/bin/env bash
# The Debian package as it is published: the program alone (preset package, no tests), built
# with the flags that Debian builds its own packages with on this release (dpkg-buildflags),
# packed with cpack in build/package/, dated from the last commit, with SHA256SUMS beside it;
# prints the package's path.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
install_missing >&2
# The package is dated from the last commit, by git, which the set-up may only now have installed.
enter_tree
# CMake takes no CPPFLAGS, so the preprocessor's flags go with the compiler's, as debhelper
# passes them. Given on every run, they replace those of an earlier configuration.
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build --preset package --parallel "$TARNVIK_JOBS" >&2
cd build/package
rm -f tarnvik_*.deb SHA256SUMS
reproducible_cpack -G DEB >&2
deb=$(ls tarnvik_*.deb)
sha256sum "$deb" >SHA256SUMS
echo "$PWD/$deb"
