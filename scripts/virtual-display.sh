# Sourced. make_scratch: a new scratch folder in SCRATCH, and on exit the programs whose ids the
# caller adds to END_ON_EXIT are ended, the virtual display too, the command in CLEAN_ON_EXIT
# runs, and the folder goes.
make_scratch() {
    SCRATCH=$(mktemp -d)
    VIRTUAL_DISPLAY_PID=""
    END_ON_EXIT=""
    CLEAN_ON_EXIT=":"
    trap end_scratch EXIT
}
end_scratch() {
    local pid
    for pid in $END_ON_EXIT $VIRTUAL_DISPLAY_PID; do
        kill "$pid" 2>/dev/null || true
    done
    eval "$CLEAN_ON_EXIT"
    rm -rf "$SCRATCH"
}

# start_virtual_display DIR starts Xvfb on a free display number, exports DISPLAY and sets
# VIRTUAL_DISPLAY_PID; DIR is a scratch folder of the caller's.
start_virtual_display() {
    local dir="$1"
    exec 9<> "$dir/display"
    Xvfb -displayfd 9 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    local _
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        echo "start_virtual_display: Xvfb gave no display within 10 s" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$dir/display")"
    unset QT_QPA_PLATFORM
}
