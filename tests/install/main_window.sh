# Sourced: start_from_elsewhere LAUNCHER DATADIR WORK starts LAUNCHER in a new folder under
# WORK on the caller's virtual X server and succeeds once the main window shows and the
# program runs in DATADIR: the main window only appears when the program found its data (a
# missing table would hold it at the error report). The program is ended on exit (make_scratch).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
start_from_elsewhere() {
    local launcher="$1" datadir="$2" work="$3" cwd
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec "$launcher") &
    PROGRAM_PID=$!
    END_ON_EXIT+=" $PROGRAM_PID"
    wait_for_window Tarnvik 100 >/dev/null || { echo "the main window did not appear"; return 1; }
    cwd=$(readlink "/proc/$PROGRAM_PID/cwd")
    [ "$cwd" = "$datadir" ] || { echo "runs in $cwd"; return 1; }
    echo "$launcher found its data in $cwd"
}
