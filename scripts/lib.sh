# Sourced by the scripts and the script tests, first thing after their `set -euo pipefail`; it
# only defines. The scripts then call enter_tree, which moves to the top of the tree and dates
# what they make from the last commit (SOURCE_DATE_EPOCH, unless it is set; in a source tarball
# from the date it carries), so that a build of the same commit gives the same bytes; builds
# and test runs use TARNVIK_JOBS jobs, one a processor unless it is set.
#
# Set-up and builds: install_missing [PACKAGE...] (the Debian packages of setup.sh and these,
# where missing), build_preset PRESET [PACKAGE...] (the same, then configure and build the CMake
# preset), reproducible_cpack ARGS... (below) and as_root COMMAND... (the command as root,
# through sudo unless it is root already).
#
# Scratch folders: make_scratch makes a new one in SCRATCH; on exit the programs whose ids the
# caller adds to END_ON_EXIT are ended, the last started first, the command in CLEAN_ON_EXIT
# runs, and the folder goes.
#
# Waiting: wait_until TENTHS COMMAND... is true as soon as the command succeeds, tried every tenth
# of a second, and false once it has failed TENTHS times.
#
# Displays and windows: start_virtual_display DIR starts Xvfb on a free display number in the
# scratch folder DIR, exports DISPLAY and has the server ended on exit; wait_for_window TITLE
# [TENTHS] prints the id of a visible window with exactly that title; find_main_window and
# click_on drive the main window by its controls' names (below).
#
# Counted checks: count_checks NAME starts the count, whose lines begin with NAME; pass counts a
# check that passed; fail MESSAGE prints the message and the count with one failure, and exits 1;
# all_passed prints the count of a run in which none failed.
#
# Windows: wine and wine_server, the 64-bit wine loader and the wine server where Debian's wine
# packages install them, off the PATH (cmake/mingw-w64-x86_64.cmake runs the tests with the same
# loader; wine itself reads WINESERVER from the environment, hence names of their own);
# windows_zip FOLDER and windows_installer FOLDER print the path of the Windows zip and installer
# in FOLDER (by the names packaging/windows/CMakeLists.txt gives them), and fail where there is
# none; remove_windows_outputs FOLDER removes both.

TARNVIK_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TARNVIK_JOBS="${TARNVIK_JOBS:-$(nproc)}"

enter_tree() {
    cd "$TARNVIK_TOP"
    [ -n "${SOURCE_DATE_EPOCH:-}" ] && return 0
    # A source tarball carries its commit's date; a tree unpacked inside another project's work
    # tree takes nothing from that project's history.
    if [ -f .tarball-version ]; then
        SOURCE_DATE_EPOCH=$(sed -n 's/^date=//p' .tarball-version)
    elif [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
    [ -n "${SOURCE_DATE_EPOCH:-}" ] && export SOURCE_DATE_EPOCH
    return 0
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_missing() {
    # CI's lanes run at once and take turns at apt, which holds its lock and does not wait.
    flock "${TMPDIR:-/tmp}/tarnvik-setup-$(id -u).lock" bash "$TARNVIK_TOP/scripts/setup.sh" "$@"
}

# reproducible_cpack ARGS...: cpack as the published packages are packed, the same whatever
# the caller's umask and time zone: every file readable by all, the zip's times (which it stores
# as local times) in UTC.
reproducible_cpack() {
    (umask 022 && TZ=UTC cpack "$@")
}

build_preset() {
    local preset="$1"
    shift
    install_missing "$@"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$TARNVIK_JOBS"
}

wait_until() {
    local tries=$1 _
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

make_scratch() {
    SCRATCH=$(mktemp -d)
    END_ON_EXIT=""
    CLEAN_ON_EXIT=":"
    trap end_scratch EXIT
}
end_scratch() {
    local pids i
    read -r -a pids <<<"$END_ON_EXIT"
    # A virtual display, started before the programs on it, is ended after them.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    eval "$CLEAN_ON_EXIT"
    rm -rf "$SCRATCH"
}

start_virtual_display() {
    local dir="$1"
    exec 9<> "$dir/display"
    # An X server resets when its last client leaves, and drops a client that connects just
    # then: a window-polling xdotool leaving as the program connected failed its start.
    Xvfb -displayfd 9 -screen 0 1600x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    END_ON_EXIT+=" $!"
    if ! wait_until 100 test -s "$dir/display"; then
        echo "start_virtual_display: Xvfb gave no display within 10 s" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM
}

# window_titled TITLE: prints the id of a visible window with exactly that title, if there is one.
window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}
wait_for_window() { wait_until "${2:-600}" window_titled "$1"; }

count_checks() {
    CHECKS_NAME=$1
    CHECKS_PASSED=0
}
pass() { CHECKS_PASSED=$((CHECKS_PASSED + 1)); }
fail() {
    echo "$CHECKS_NAME: $*"
    echo "$CHECKS_NAME: $CHECKS_PASSED passed, 1 failed"
    exit 1
}
all_passed() { echo "$CHECKS_NAME: $CHECKS_PASSED passed, 0 failed"; }

wine=/usr/lib/wine/wine64
wine_server=/usr/lib/wine/wineserver

windows_zip() { ls "$1"/tarnvik-*-windows-x64.zip; }
windows_installer() { ls "$1"/tarnvik-*-windows-x64-setup.exe; }
remove_windows_outputs() { rm -f "$1"/tarnvik-*-windows-x64{.zip,-setup.exe}; }

# The main window's controls by name at their client coordinates in logical pixels, and a click
# on one (memcheck.sh, tests/windows/wine_check.sh). find_main_window TITLE sets MAIN_WINDOW and
# MENU_HEIGHT; DRIVER_DPI (96 = 100 %) is the display's scale and DRIVER_PAUSE the seconds to
# wait after each click.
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
