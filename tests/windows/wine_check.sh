#!/usr/bin/env bash
# Starts tarnvik.exe from the Windows zip under wine64 on a virtual X server, in a fresh wine
# prefix as a new user would, and drives it: keys typed at once after the start (Tab, 4 7 2,
# Enter), which must reach the window, a find of 4,6 kΩ at 5 %, a determine of yellow,
# violet, red and gold, the help window, then a start without resistors.txt. It checks that
# each window appears, and that the open drop-down list and menu show and are not drawn black
# (as a translucent popup would be under wine on Xvfb), and leaves a screenshot of each step in
# build/windows/screens/ to look at.
# LC_ALL picks the regional settings (default de_DE.UTF-8, a comma locale). WINE_CHECK_DPI (96
# unless set) is the display scale, WINE_CHECK_FONT a face to offer as "Segoe UI" (none unless
# set), and WINE_CHECK_SCREENS the screenshots' folder. With --installed, the program installed
# in FOLDER, in the wine prefix of WINEPREFIX, with its screenshots in
# build/windows/screens-installed/ unless WINE_CHECK_SCREENS says otherwise, started through the
# shortcut LINK if given (a Start-menu link), as a user starts it from there.
# Usage: tests/windows/wine_check.sh [ZIP | --installed FOLDER [LINK]]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
enter_tree
installed=""
if [ "${1:-}" = --installed ]; then
    installed=$(realpath "$2")
    link=${3:+$(realpath "$3")}
    screens=$(realpath -m "${WINE_CHECK_SCREENS:-build/windows/screens-installed}")
else
    zip=$(realpath "${1:-$(windows_zip build/windows)}")
    screens=$(realpath -m "${WINE_CHECK_SCREENS:-build/windows/screens}")
fi
dpi=${WINE_CHECK_DPI:-96}
make_scratch
work=$SCRATCH
count_checks wine-check
rm -rf "$screens"
mkdir -p "$screens"
if [ -n "$installed" ]; then
    folder=$installed
else
    (cd "$work" && unzip -q "$zip")
    folder="$work/$(basename "$zip" .zip)"
    export WINEPREFIX="$work/wine"
    # The prefix's server and programs end before the folder goes: under load they still wrote
    # into it as it was removed ("Directory not empty"), which failed a check that had passed.
    CLEAN_ON_EXIT="'$wine_server' -k 2>/dev/null; timeout 60 '$wine_server' -w 2>/dev/null || true"
fi
start_virtual_display "$work"
export WINEDEBUG=-all
if [ "$dpi" != 96 ] || [ -n "${WINE_CHECK_FONT:-}" ]; then
    bash scripts/wine-prefix.sh "$WINEPREFIX" "$dpi" "${WINE_CHECK_FONT:-}"
fi
locale="${LC_ALL:-de_DE.UTF-8}"

DRIVER_DPI=$dpi
shot() { sleep 0.7; import -window root "$screens/$1.png"; echo "screenshot $screens/$1.png"; }
# drawn SHOT X Y W H: a popup window of the program is shown, and the area at those client
# coordinates of the last screenshot is not black.
drawn() {
    local X Y mean
    xdotool search --onlyvisible --class tarnvik.exe | grep -qvxF "$MAIN_WINDOW" ||
        fail "$1: no popup is shown"
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | grep -E '^[XY]=')"
    mean=$(convert "$screens/$1.png" \
        -crop "$(at "$4")x$(at "$5")+$((X + $(at "$2")))+$((Y + $(at $((MENU_HEIGHT + $3)))))" \
        -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.5) }' || fail "$1: the popup is drawn dark ($mean)"
    pass
}
# colour SHOT X Y: the colour (RRGGBB) of the last screenshot at those client coordinates.
colour() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW" | grep -E '^[XY]=')"
    convert "$screens/$1.png" -crop "1x1+$((X + $(at "$2")))+$((Y + $(at $((MENU_HEIGHT + $3)))))" \
        -format '%[hex:p{0,0}]' info:
}
# open_menu NAME: a click on that menu of the bar, then a wait, bounded, for its popup, one more
# window of the program on screen, since a click on an item that is not shown yet is lost.
# windows_beyond N: whether more than N of the program's windows show.
windows_beyond() { [ "$(xdotool search --onlyvisible --class tarnvik.exe | wc -l)" -gt "$1" ]; }
open_menu() {
    local before _
    before=$(xdotool search --onlyvisible --class tarnvik.exe | wc -l || true)
    click_on "$1"
    wait_until 50 windows_beyond "$before" || fail "the menu $1 did not open"
}
# start FOLDER [LINK]: the program in its folder, or through the shortcut, which names its folder;
# program is its process, or that of wine's start, which ends once it has started it.
start() {
    if [ -n "${2:-}" ]; then
        LC_ALL="$locale" "$wine" start /unix "$2" >/dev/null 2>&1 &
    else
        (cd "$1" && LC_ALL="$locale" exec "$wine" tarnvik.exe) >/dev/null 2>&1 &
    fi
    program=$!
    END_ON_EXIT+=" $program"
}

start "$folder" "${link:-}"
find_main_window Tarnvik || fail "the main window did not appear"
pass
# Typed at once, as a user does who starts it and types: the keys reach the window, not a hidden
# one of its own that took the activation. 472 kΩ gives rings yellow, violet, yellow.
xdotool key Tab 4 7 2 Return
shot 1-started
for ring in "479 yellow FFFF00" "496 violet FF00FF"; do
    read -r x name rgb <<<"$ring"
    [ "$(colour 1-started "$x" 278)" = "$rgb" ] ||
        fail "keys typed at the start were lost: the result's ring at $x is not $name"
done
pass
xdotool key ctrl+a BackSpace

click_on value-field
xdotool type --delay 50 '4,6'
click_on tolerance # from "-----" up to "5%"
shot 2-dropdown-open
drawn 2-dropdown-open 396 85 50 150
xdotool key Up Up Up Return
click_on go
shot 3-found

click_on determine
for colour in yellow violet red gold; do
    click_on $colour
done
click_on go
shot 4-determined

open_menu help-menu
shot 5-help-menu
drawn 5-help-menu 50 0 60 40
click_on help-help
wait_for_window "Tarnvik Help" >/dev/null || fail "the help window did not appear"
pass
shot 6-help-window
# File, Exit ends the program, with the help window open: its windows go, and its process. At
# 150 % the help window covers the main window, which comes to the front as a click would bring it.
xdotool windowraise "$MAIN_WINDOW"
open_menu file-menu
click_on file-exit
# Gone once none of its windows has shown for a second, since one may show again as it ends.
unseen=0
for _ in $(seq 300); do
    if xdotool search --onlyvisible --class tarnvik.exe >/dev/null 2>&1; then
        unseen=0
    else
        unseen=$((unseen + 1))
        [ "$unseen" -ge 10 ] && break
    fi
    sleep 0.1
done
if [ "$unseen" -lt 10 ]; then
    left=$(xdotool search --onlyvisible --class tarnvik.exe getwindowname %@ 2>/dev/null |
        paste -sd, || true)
    import -window root "$screens/exit-left.png" || true
    fail "File, Exit left a window of the program: $left"
fi
if [ -z "${link:-}" ]; then
    timeout 30 tail --pid="$program" -f /dev/null || fail "File, Exit did not end the program"
fi
pass

mkdir "$work/no-table"
cp "$folder/tarnvik.exe" "$folder/help.txt" "$work/no-table/"
start "$work/no-table"
report=$(wait_for_window tarnvik) || fail "no start-up report without resistors.txt"
pass
shot 7-no-table-report
xdotool key --window "$report" Escape 2>/dev/null
echo "wine-check: every window appeared; the screenshots are in $screens"
all_passed
