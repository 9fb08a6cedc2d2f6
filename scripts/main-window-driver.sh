# Sourced by the scripts that drive the main window with xdotool (memcheck.sh, wine-check.sh):
# its controls by name at their client coordinates in logical pixels, and a click on one.
# find_main_window TITLE sets MAIN_WINDOW and MENU_HEIGHT; DRIVER_DPI (96 = 100 %) is the
# display's scale and DRIVER_PAUSE the seconds to wait after each click.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for-window.sh"
DRIVER_DPI=${DRIVER_DPI:-96}
DRIVER_PAUSE=${DRIVER_PAUSE:-0.3}
CLIENT_HEIGHT=467

# Client coordinates, below the menu bar; the menus' entries lie in the bar (a negative height),
# and their items just below it, over the client area.
declare -A POSITION=(
    [value-field]="190 63"
    [tolerance]="421 72"
    [determine]="20 117"
    [black]="50 196" [brown]="92 196" [red]="132 196" [orange]="172 196" [yellow]="212 196"
    [green]="252 196" [blue]="292 196" [violet]="332 196" [gray]="372 196" [white]="412 196"
    [gold]="452 196" [silver]="492 196"
    [go]="421 439"
    [file-menu]="20 -11" [file-exit]="30 10"
    [help-menu]="51 -11" [help-help]="70 14"
)

# at N: logical pixels N on the display's scale.
at() { echo $(($1 * DRIVER_DPI / 96)); }

# find_main_window TITLE [TENTHS]: MAIN_WINDOW and MENU_HEIGHT, the menu bar's logical height.
find_main_window() {
    MAIN_WINDOW=$(wait_for_window "$@") || return 1
    local height
    height=$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | sed -n 's/^HEIGHT=//p')
    MENU_HEIGHT=$((height * 96 / DRIVER_DPI - CLIENT_HEIGHT))
}

# click_on NAME [BUTTON]: a click with that mouse button (the left unless told) on the control.
click_on() {
    local x y
    read -r x y <<<"${POSITION[$1]}"
    xdotool mousemove --window "$MAIN_WINDOW" "$(at "$x")" "$(at $((y + MENU_HEIGHT)))" \
        click "${2:-1}"
    sleep "$DRIVER_PAUSE"
}
