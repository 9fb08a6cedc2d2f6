# Sourced: start_virtual_display DIR starts Xvfb on a free display number, exports DISPLAY and
# sets VIRTUAL_DISPLAY_PID; DIR is a scratch folder of the caller's.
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
    export DISPLAY=":$(head -n 1 "$dir/display")"
    unset QT_QPA_PLATFORM
}
