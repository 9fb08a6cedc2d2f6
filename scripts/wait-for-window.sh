# Sourced. wait_for_window TITLE [TENTHS]: the id of a visible window with exactly that title,
# waiting a tenth of a second at a time, 600 times unless told; it fails once they are over.
# xdotool matches names without regard to case, and a start-up report is titled "tarnvik", the
# main window "Tarnvik", so each name it finds is compared again.
wait_for_window() {
    local _ id
    for _ in $(seq "${2:-600}"); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
