# Sourced: start_from_elsewhere LAUNCHER DATADIR WORK starts LAUNCHER in a new folder under
# WORK on the caller's virtual X server and succeeds once the main window shows and the
# program runs in DATADIR: the main window only appears when the program found its data (a
# missing table would hold it at the error report). The program is ended on exit (make_scratch).
start_from_elsewhere() {
    local launcher="$1" datadir="$2" work="$3"
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec "$launcher") &
    PROGRAM_PID=$!
    END_ON_EXIT+=" $PROGRAM_PID"
    local _ id cwd
    for _ in $(seq 100); do
        # xdotool matches names without regard to case, and the error report is titled "tarnvik".
        for id in $(xdotool search --onlyvisible --name '^tarnvik$' 2>/dev/null); do
            [ "$(xdotool getwindowname "$id")" = Tarnvik ] || continue
            cwd=$(readlink "/proc/$PROGRAM_PID/cwd")
            [ "$cwd" = "$datadir" ] || { echo "runs in $cwd"; return 1; }
            echo "$launcher found its data in $cwd"
            return 0
        done
        sleep 0.1
    done
    echo "the main window did not appear"
    return 1
}
