#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, release, MinGW-w64 with posix threads) from Debian's own
# qt6-base source package, once, into a cache folder outside the clone keyed by the Qt version
# and the build's recipe; prints that folder on its last line. Debian's host Qt serves as the
# host tools.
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

# Every path that the Qt libraries record goes into each program linked with them, so none is
# a path of this machine: the prefix that QLibraryInfo reports is a fixed name while the files
# are installed into the cache (-extprefix), and the compiler writes the source and build
# folders under fixed names too. Sets fixed_options and fixed_flags for the cache folder CACHE.
fixed_path_options() {
    local source="$1/qtbase" build="$1/build"
    fixed_options=(-prefix "/qt-$upstream-mingw-w64-static" -extprefix "$1/qt")
    fixed_flags="-ffile-prefix-map=$source=qtbase -ffile-prefix-map=$build=qtbase-build"
}
# Tablet support is off because Debian's tarball lacks src/3rdparty/wintab; direct2d stays on,
# since the DirectWrite font database is built with it.
options=(-release -static -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
# The cache is named by the source's version and by what the build does with it (the options,
# the path options with placeholders and the toolchain), so that any change builds afresh.
fixed_path_options "<cache>"
recipe=$(printf '%s\n' "${options[@]}" "${fixed_options[@]}" "$fixed_flags" |
    cat - cmake/mingw-w64-x86_64.cmake | sha256sum | cut -c1-12)
cache="${TARNVIK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnvik}/qt-$version-mingw-w64-x86_64-static-$recipe"
fixed_path_options "$cache"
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
# Qt's own resources and archives are dated from the source package's last changelog entry.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$cache/qtbase/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
"$cache/qtbase/configure" "${fixed_options[@]}" "${options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_FLAGS="$fixed_flags" -DCMAKE_CXX_FLAGS="$fixed_flags" >&2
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
$(tr '\n' ' ' <"$cache/build/config.opt" | sed "s|$cache|<cache>|g; s|$root|<tarnvik>|g")
NOTE
echo "$version" >"$prefix/.complete"
# The source is fetched again where needed; only the installed Qt stays.
rm -rf "$cache/build" "$cache/qtbase"
say "Qt $version is in $prefix"
echo "$prefix"
