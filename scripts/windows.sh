#!/usr/bin/env bash
# The whole program for 64-bit Windows, built on Debian: Qt from Debian 13's source once
# (scripts/qt-windows.sh, cached outside the clone), then tarnvik.exe and its tests with
# warnings as errors in the same Debian 13 root (scripts/debian13.sh, which needs root rights),
# so that their C++ runtime is the Qt's; then every test under this machine's wine64 on a virtual
# X server, CTest's fixture making the zip and the installer for users in build/windows/ before
# their tests (tests/windows/), which drive them under wine; then the winget manifest and
# SHA256SUMS of the zip and the installer. With --engine-only, just the engine and its tests,
# which need no Qt; with --outputs-only, the zip, the installer, the manifest and SHA256SUMS
# without any test.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
source scripts/debian13.sh
say() { echo "windows: $*"; }
packages=(g++-mingw-w64-x86-64 googletest wine64 zip icoutils imagemagick nsis liblnk-utils unzip
    osslsigncode openssl python3-yaml python3-fonttools xclip)

if [ "${1:-}" = --engine-only ]; then
    build_preset windows-engine "${packages[@]}"
    ctest --preset windows-engine
    exit 0
fi
tests=ON
[ "${1:-}" = --outputs-only ] && tests=OFF
install_missing "${packages[@]}"

TARNVIK_WINDOWS_QT=$(bash scripts/qt-windows.sh | tail -n 1)
export TARNVIK_WINDOWS_QT
say "building with the Qt in $TARNVIK_WINDOWS_QT"
# Outputs of an earlier run go first, so that none is taken for this run's; a build tree
# configured with another Qt would go on finding that one, so it starts afresh.
remove_windows_outputs build/windows
rm -f build/windows/SHA256SUMS
cache=build/windows/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qxF "Qt6_DIR:PATH=$TARNVIK_WINDOWS_QT/lib/cmake/Qt6" "$cache"; then
    rm -f "$cache"
fi
in_debian13 cmake --preset windows -DBUILD_TESTING=$tests
in_debian13 cmake --build --preset windows --parallel "$TARNVIK_JOBS"
if [ $tests = OFF ]; then
    say "packing the zip and the installer"
    (cd build/windows && windows_cpack -G ZIP >/dev/null)
    zip=$(windows_zip build/windows)
    setup=$(bash scripts/installer.sh "$zip")
    bash scripts/winget.sh "$setup"
    (cd build/windows && sha256sum "$(basename "$zip")" "$(basename "$setup")" >SHA256SUMS)
    exit 0
fi

# Some tests run on Qt's windows platform, which under wine needs a display.
make_scratch
start_virtual_display "$SCRATCH"
# The tests' wine prefix (the preset's) offers the Windows face's stand-in as "Segoe UI".
bash scripts/wine-prefix.sh --own-frames build/wine 96 tests/fonts/Selawik-Regular.ttf
# Its server and system programs run through the tests that use it, started apart from CTest:
# a test that started them would hold CTest's output pipes open until they ended, seconds after.
prefix="$PWD/build/wine"
WINEPREFIX=$prefix "$wine_server" -p
CLEAN_ON_EXIT="WINEPREFIX='$prefix' '$wine_server' -k 2>/dev/null || true"
WINEPREFIX=$prefix WINEDEBUG=-all "$wine" cmd /c exit </dev/null >/dev/null 2>&1
# Now and then wine's loader itself segfaults as a test's process ends, after every test in it
# passed: ui_accessibility_test, 1 run in about 36 on a loaded machine, never on Linux or when
# idle. A test that fails is run once more, and CTest's output still names the first failure.
ctest --preset windows -LE package --repeat until-pass:2
eval "$CLEAN_ON_EXIT"
# Then the tests of the zip and the installer, which CTest makes first, each with prefixes of its
# own and no other wine session running.
ctest --preset windows -L package
zip=$(windows_zip build/windows)
setup=$(windows_installer build/windows)
say "$zip: $(du -h "$zip" | cut -f1)"
say "$setup: $(du -h "$setup" | cut -f1)"
bash scripts/winget.sh "$setup"
(cd build/windows && sha256sum "$(basename "$zip")" "$(basename "$setup")" >SHA256SUMS)
say "$(cat build/windows/SHA256SUMS)"
