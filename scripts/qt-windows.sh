#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, release, MinGW-w64 with posix threads) from Debian 13's
# qt6-base source package of the version pinned in scripts/debian13.sh, once, in the Debian 13
# root that scripts/debian13.sh makes (which needs root rights), into a cache folder outside the
# clone keyed by the Qt version and the build's recipe; prints that folder on its last
# line. The root's own Qt of the same version serves as the host tools.
# TARNVIK_QT_CACHE overrides the cache's parent folder; TARNVIK_JOBS sets the build's parallelism,
# as for every build of the scripts.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
root="$PWD"
say() { echo "qt-windows: $*" >&2; }

source scripts/debian13.sh
version=$DEBIAN13_QT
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
# since the DirectWrite font database is built with it. Qt is optimised for size, which makes
# tarnvik.exe smaller without slowing its start (docs/windows.md has the figures).
options=(-release -static -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests -optimize-size
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype)
# What the program never uses stays out of Qt, and so out of tarnvik.exe. The Windows styles'
# plugin cannot be built without the graphics view, the input dialog and its spin box, the
# command link button, tab bars and tab widgets, table views, tool bars and style sheets, so
# those stay; Qt 6.8 cannot be configured without PCRE2, and the offscreen platform of the ui
# tests needs FreeType.
options+=(
    # widgets, dialogs and item views that none of its windows has
    -no-feature-filedialog -no-feature-fontdialog -no-feature-colordialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard -no-feature-mdiarea
    -no-feature-dockwidget -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-listwidget
    -no-feature-treewidget -no-feature-tablewidget -no-feature-undoview -no-feature-fontcombobox
    -no-feature-keysequenceedit -no-feature-textbrowser -no-feature-syntaxhighlighter
    -no-feature-splashscreen -no-feature-lcdnumber -no-feature-dial -no-feature-toolbox
    -no-feature-splitter -no-feature-progressbar -no-feature-completer -no-feature-fscompleter
    -no-feature-scroller -no-feature-gestures -no-feature-systemtrayicon
    -no-feature-filesystemmodel -no-feature-filesystemwatcher -no-feature-undostack
    -no-feature-undogroup -no-feature-undocommand
    # rich text and document formats: every text it shows is plain
    -no-feature-texthtmlparser -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-pdf -no-feature-picture -no-feature-movie
    # image formats other than PNG, the format of its only images
    -no-feature-jpeg -no-feature-gif -no-feature-ico
    # MIME types, XML streams, processes, date parsing, other calendars, shared memory and
    # semaphores between processes, and command-line parsing
    -no-feature-mimetype -no-feature-xmlstream -no-feature-process -no-feature-datetimeparser
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-commandlineparser
)
# The cache is named by the source's version and by what the build does with it (the root's
# build packages, the options, the path options with placeholders and the toolchain), so that
# any change builds afresh.
fixed_path_options "<cache>"
recipe=$(printf '%s\n' "${debian13_build_packages[@]}" "${options[@]}" "${fixed_options[@]}" \
    "$fixed_flags" |
    cat - cmake/mingw-w64-x86_64.cmake | sha256sum | cut -c1-12)
cache="$debian13_cache/qt-$version-mingw-w64-x86_64-static-$recipe"
fixed_path_options "$cache"
prefix="$cache/qt"
if [ -e "$prefix/.complete" ]; then
    say "using the Qt $version built before in $prefix"
    echo "$prefix"
    exit 0
fi

# Only the prefix goes to stdout, on the last line.
debian13_root >&2
# The pinned version of the source, which the archive must still serve.
served=$(in_debian13 apt-cache showsrc qt6-base | sed -n 's/^Version: //p')
if ! grep -qxF "$version" <<<"$served"; then
    say "the archive serves qt6-base ${served//$'\n'/, } but not $version, the version this" \
        "script builds (DEBIAN13_QT in scripts/debian13.sh)"
    exit 1
fi
say "building Qt $version for Windows into $prefix"
rm -rf "$cache"
# A failed build leaves no folder behind, as there was none before it.
trap 'rm -rf "$cache"' EXIT
mkdir -p "$cache/source"
# apt-get source checks the files against the signed archive index; dpkg-source -x checks the
# uploader's signature of the .dsc against Debian's keyring and the files against the .dsc, then
# applies Debian's patches. The keyring is the one of Debian's development release, since keys
# of new uploaders reach a stable release's keyring only later (Debian 13's lacks the key of
# this upload); it is installed in the command's throwaway layer only. Its index may be older
# than its date of validity allows on an archive mirrored at one moment, and an old keyring
# could only lack keys, while the .dsc itself is held by Debian 13's index.
in_debian13 bash -c 'cd "$0" && apt-get source -q --download-only "qt6-base=$1"' \
    "$cache/source" "$version" >&2 || { say "could not fetch the source qt6-base $version"; exit 1; }
keyring="deb [check-valid-until=no] $DEBIAN13_MIRROR sid main"
status=0
in_debian13 bash -c '
    echo "$2" >/etc/apt/sources.list.d/keyring.list
    (apt-get update -q -o Dir::Etc::SourceList=/etc/apt/sources.list.d/keyring.list \
        -o Dir::Etc::SourceParts=- >/dev/null &&
        cd /tmp && apt-get download -q debian-keyring && dpkg -i debian-keyring_*.deb >/dev/null) ||
        exit 3
    dpkg-source --require-valid-signature -x "$0" "$1"' \
    "$cache/source/qt6-base_${version#*:}.dsc" "$cache/qtbase" "$keyring" >&2 || status=$?
if [ $status = 3 ]; then
    say "could not fetch Debian's current keyring (debian-keyring from $DEBIAN13_MIRROR sid)"
    exit 1
elif [ $status != 0 ]; then
    say "the source qt6-base $version does not pass its signature check against Debian's" \
        "keyring (or its files do not match its .dsc)"
    exit 1
fi
rm -rf "$cache/source"

mkdir -p "$cache/build"
# Qt's own resources and archives are dated from the source package's last changelog entry.
SOURCE_DATE_EPOCH=$(in_debian13 dpkg-parsechangelog -l "$cache/qtbase/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
(
    cd "$cache/build"
    in_debian13 "$cache/qtbase/configure" "${fixed_options[@]}" "${options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_C_FLAGS="$fixed_flags" -DCMAKE_CXX_FLAGS="$fixed_flags" >&2
    in_debian13 cmake --build . --parallel "$TARNVIK_JOBS" >&2
    in_debian13 cmake --install . >&2
)
# What a program linked with this Qt ships: Qt's licences, the texts of the third-party parts
# that this build compiled in, and which source and options made it.
licences="$prefix/licences"
mkdir -p "$licences"
cp "$cache/qtbase/LICENSES"/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt "$licences/"
in_debian13 cmake -DQT_SOURCE="$cache/qtbase" -DQT_BUILD="$cache/build" -DOUT="$licences" \
    -P "$root/cmake/qt-licences.cmake" >&2
cat >"$licences/QT-BUILD.txt" <<NOTE
Qt $upstream (qtbase), from Debian 13's source package qt6-base $version with Debian's patches
(apt-get source qt6-base=$version), configured with:
$(tr '\n' ' ' <"$cache/build/config.opt" | sed "s|$cache|<cache>|g; s|$root|<tarnvik>|g")
NOTE
echo "$version" >"$prefix/.complete"
trap - EXIT
# The source is fetched again where needed; only the installed Qt stays.
rm -rf "$cache/build" "$cache/qtbase"
say "Qt $version is in $prefix"
echo "$prefix"
