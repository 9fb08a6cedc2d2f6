#!/usr/bin/env bash
# The installed program through the real AT-SPI bridge on a virtual X server, in a D-Bus session
# of its own: the accessible tree of the main window, and the determine job through actions.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib.sh"

if [ "${1:-}" = --in-session ]; then
    # Inside dbus-run-session: the accessibility bus, the program, then the check.
    launcher="$2"
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus_pid=$!
    # The check listens before the program starts: Qt's bridge reads the registered listeners
    # once and then follows the registry's signals, and a listener registered in between would
    # never be sent an event.
    listening="$SCRATCH/listening"
    /usr/bin/python3 "$here/atspi_check.py" "$listening" &
    check_pid=$!
    wait_until 100 test -e "$listening" || true
    mkdir -p "$SCRATCH/elsewhere"
    # A point locale for the result lines.
    (cd "$SCRATCH/elsewhere" && exec env LC_ALL=en_US.UTF-8 "$launcher") &
    program_pid=$!
    status=0
    wait "$check_pid" || status=$?
    kill "$program_pid" "$bus_pid" 2>/dev/null || true
    exit "$status"
fi

build_dir="$1"
make_scratch
export SCRATCH
prefix="$SCRATCH/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
start_virtual_display "$SCRATCH"
# Qt's bridge starts only for a screen reader, unless told to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$SCRATCH/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- bash "$0" --in-session "$prefix/bin/tarnvik"
