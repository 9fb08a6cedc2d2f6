# Sourced after make_scratch (scripts/scratch.sh). start_virtual_display DIR starts Xvfb on a free
# display number, exports DISPLAY and has the server ended on exit; DIR is a scratch folder of the
# caller's.
start_virtual_display() {
    local dir="$1"
    exec 9<> "$dir/display"
    Xvfb -displayfd 9 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    END_ON_EXIT+=" $!"
    local _
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        echo "start_virtual_display: Xvfb gave no display within 10 s" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM
}
