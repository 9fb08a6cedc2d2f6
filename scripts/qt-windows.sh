#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, release, MinGW-w64 with posix threads) from Debian's own
# qt6-base source package, once, into a cache folder outside the clone keyed by the Qt version;
# prints that folder on its last line. Debian's host Qt serves as the host tools.
# TARNVIK_QT_CACHE overrides the cache's parent folder; TARNVIK_QT_JOBS the build's parallelism.
# With --built it builds nothing and only tells, by its exit status, whether that Qt is there.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
root="$PWD"
say() { echo "qt-windows: $*" >&2; }

# Only the prefix goes to stdout, on the last line.
install_missing g++-mingw-w64-x86-64 dpkg-dev debian-keyring perl ninja-build >&2

# apt-get source needs a deb-src entry; add one for the archive this machine already uses.
have_deb_src() {
    grep -Eqs '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}
if ! have_deb_src; then
    if [ -s /etc/apt/sources.list.d/debian.sources ]; then
        say "adding deb-src for the archive in /etc/apt/sources.list.d/debian.sources"
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/tarnvik-deb-src.sources >/dev/null
    else
        say "adding deb-src for the archive in /etc/apt/sources.list"
        sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
            as_root tee /etc/apt/sources.list.d/tarnvik-deb-src.list >/dev/null
    fi
    as_root apt-get update -q >&2
fi

# The version of the source that apt serves names the cache, so another Qt builds afresh.
version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
[ -n "$version" ] || { say "apt serves no qt6-base source"; exit 1; }
upstream=${version%%+*}
upstream=${upstream%%-*}
cache="${TARNVIK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnvik}/qt-$version-mingw-w64-x86_64-static"
prefix="$cache/qt"
if [ -e "$prefix/.complete" ]; then
    say "using the Qt $version built before in $prefix"
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --built ]; then
    say "Qt $version for Windows is not built yet"
    exit 1
fi

say "building Qt $version for Windows into $prefix"
rm -rf "$cache"
mkdir -p "$cache/source"
# apt-get source checks the files against the signed archive index; dpkg-source -x checks the
# uploader's signature of the .dsc against Debian's keyring and the files against the .dsc,
# then applies Debian's patches.
(cd "$cache/source" && apt-get source --download-only "qt6-base=$version" >&2)
dpkg-source --require-valid-signature -x "$cache/source"/qt6-base_*.dsc "$cache/qtbase" >&2
rm -rf "$cache/source" "$cache"/qt6-base_*

mkdir -p "$cache/build"
cd "$cache/build"
# Tablet support is off because Debian's tarball lacks src/3rdparty/wintab; direct2d stays on,
# since the DirectWrite font database is built with it.
"$cache/qtbase/configure" -prefix "$prefix" -release -static -platform linux-g++ \
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "${TARNVIK_QT_JOBS:-$(nproc)}" >&2
cmake --install . >&2
# What a program linked with this Qt ships: Qt's licences, the texts of the third-party parts
# that this build compiled in, and which source and options made it.
licences="$prefix/licences"
mkdir -p "$licences"
cp "$cache/qtbase/LICENSES"/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt "$licences/"
cmake -DQT_SOURCE="$cache/qtbase" -DQT_BUILD="$cache/build" -DOUT="$licences" \
    -P "$root/cmake/qt-licences.cmake"
cat >"$licences/QT-BUILD.txt" <<NOTE
Qt $upstream (qtbase), from Debian's source package qt6-base $version with Debian's patches
(apt-get source qt6-base=$version), configured with:
$(tr '\n' ' ' <"$cache/build/config.opt" | sed "s|$root|<tarnvik>|g")
NOTE
echo "$version" >"$prefix/.complete"
# The source is fetched again where needed; only the installed Qt stays.
rm -rf "$cache/build" "$cache/qtbase"
say "Qt $version is in $prefix"
echo "$prefix"
