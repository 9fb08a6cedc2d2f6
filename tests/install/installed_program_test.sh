#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed launcher from another directory on
# a virtual X server: the main window only appears when the program found its data (a missing
# table would hold it at the error report), and its current directory is the data directory.
set -euo pipefail
build_dir="$1"
source "$(dirname "$0")/../../scripts/virtual-display.sh"
work=$(mktemp -d)
VIRTUAL_DISPLAY_PID=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$VIRTUAL_DISPLAY_PID" ] && kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/tarnvik libexec/tarnvik/tarnvik share/tarnvik/resistors.txt share/tarnvik/help.txt \
    share/applications/org.tarnvik.Tarnvik.desktop share/icons/hicolor/scalable/apps/org.tarnvik.Tarnvik.svg \
    share/metainfo/org.tarnvik.Tarnvik.metainfo.xml; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Path=$prefix/share/tarnvik" "$prefix/share/applications/org.tarnvik.Tarnvik.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tarnvik.Tarnvik.metainfo.xml"
desktop-file-validate "$prefix/share/applications/org.tarnvik.Tarnvik.desktop"

start_virtual_display "$work"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
PATH="$prefix/bin:$PATH" tarnvik &
program=$!
# xdotool matches names without regard to case, and the error report is titled "tarnvik".
main_window_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^tarnvik$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = Tarnvik ] && return 0
    done
    return 1
}
for _ in $(seq 100); do
    if main_window_shown; then
        cwd=$(readlink "/proc/$program/cwd")
        [ "$cwd" = "$prefix/share/tarnvik" ] || { echo "runs in $cwd"; exit 1; }
        echo "the installed program found its data in $cwd"
        exit 0
    fi
    sleep 0.1
done
echo "the main window did not appear"
exit 1
