#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed launcher from another directory on
# a virtual X server.
set -euo pipefail
build_dir="$1"
source "$(dirname "$0")/../../scripts/lib.sh"
source "$(dirname "$0")/main_window.sh"
make_scratch
work=$SCRATCH

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/tarnvik libexec/tarnvik/tarnvik share/tarnvik/resistors.txt share/tarnvik/help.txt \
    share/applications/org.tarnvik.Tarnvik.desktop share/icons/hicolor/scalable/apps/org.tarnvik.Tarnvik.svg \
    share/metainfo/org.tarnvik.Tarnvik.metainfo.xml; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# Its libraries are all in the system's folders: a search path of its own would have the loader
# look in the program's folder or, as an empty entry, in the folder it is started from.
for program in "$build_dir/bin/tarnvik" "$prefix/libexec/tarnvik/tarnvik"; do
    if readelf -d "$program" | grep -E 'R(UN)?PATH'; then
        echo "$program carries a library search path"
        exit 1
    fi
done
# The launcher changes to the data directory itself; a folder named in the entry would, in a
# sandbox, be one of the host.
if grep -q "^Path=" "$prefix/share/applications/org.tarnvik.Tarnvik.desktop"; then
    echo "the entry names a folder to start in"
    exit 1
fi
appstreamcli validate --no-net "$prefix/share/metainfo/org.tarnvik.Tarnvik.metainfo.xml"
desktop-file-validate "$prefix/share/applications/org.tarnvik.Tarnvik.desktop"

start_virtual_display "$work"

start_from_elsewhere "$prefix/bin/tarnvik" "$prefix/share/tarnvik" "$work"
