#!/usr/bin/env bash
# Installs as a packager does, into a staging folder (DESTDIR) under a prefix, checks that it
# holds what every system needs and nothing that only a Debian package carries, and starts the
# installed launcher from another directory on a virtual X server.
set -euo pipefail
build_dir="$1"
source "$(dirname "$0")/../../scripts/lib.sh"
source "$(dirname "$0")/main_window.sh"
make_scratch
work=$SCRATCH

# The prefix is a path of its own, so that the launcher's and the entry's paths are seen to
# follow it; the files lie under the staging folder.
prefix=/opt/tarnvik-test
staged="$work/staged"
prefix_dir="$staged$prefix"
DESTDIR="$staged" cmake --install "$build_dir" --prefix "$prefix" >/dev/null
icons=share/icons/hicolor
expected=(bin/tarnvik libexec/tarnvik/tarnvik share/tarnvik/resistors.txt share/tarnvik/help.txt
    share/applications/org.tarnvik.Tarnvik.desktop $icons/scalable/apps/org.tarnvik.Tarnvik.svg
    share/metainfo/org.tarnvik.Tarnvik.metainfo.xml share/man/man1/tarnvik.1)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("$icons/${size}x$size/apps/org.tarnvik.Tarnvik.png")
done
installed=$(cd "$prefix_dir" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
unexpected=$(comm -13 <(echo "$wanted") <(echo "$installed"))
[ -z "$missing" ] || { echo "not installed: $missing"; exit 1; }
[ -z "$unexpected" ] || { echo "installed beside what every system needs: $unexpected"; exit 1; }
# Its libraries are all in the system's folders: a search path of its own would have the loader
# look in the program's folder or, as an empty entry, in the folder it is started from.
for program in "$build_dir/bin/tarnvik" "$prefix_dir/libexec/tarnvik/tarnvik"; do
    if readelf -d "$program" | grep -E 'R(UN)?PATH'; then
        echo "$program carries a library search path"
        exit 1
    fi
done
# The entry starts the launcher under the prefix, which changes to the data directory itself.
entry="$prefix_dir/share/applications/org.tarnvik.Tarnvik.desktop"
grep -qx "Exec=$prefix/bin/tarnvik" "$entry" ||
    { echo "the entry starts $(grep ^Exec= "$entry")"; exit 1; }
if grep -q '^Path=' "$entry"; then
    echo "the entry names a folder to start in: $(grep ^Path= "$entry")"
    exit 1
fi
grep -qF ".I $prefix/share/tarnvik" "$prefix_dir/share/man/man1/tarnvik.1" ||
    { echo "tarnvik(1) does not name the data directory $prefix/share/tarnvik"; exit 1; }
appstreamcli validate --no-net "$prefix_dir/share/metainfo/org.tarnvik.Tarnvik.metainfo.xml"
desktop-file-validate "$entry"

start_virtual_display "$work"

start_from_elsewhere "$prefix_dir/bin/tarnvik" "$prefix_dir/share/tarnvik" "$work"
