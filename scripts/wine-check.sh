#!/usr/bin/env bash
# Starts tarnvik.exe from the Windows zip under wine64 on a virtual X server, in a fresh wine
# prefix as a new user would, and drives it: a find of 4,6 kΩ at 5 %, a determine of yellow,
# violet, red and gold, the help window, then a start without resistors.txt. It checks that
# each window appears and that the open drop-down list and menu are not drawn black (as a
# translucent popup would be under wine on Xvfb), and leaves a screenshot of each step in
# build/windows/screens/ to look at.
# LC_ALL picks the regional settings (default de_DE.UTF-8, a comma locale). WINE_CHECK_DPI (96
# unless set) is the display scale, WINE_CHECK_FONT a face to offer as "Segoe UI" (none unless
# set), and WINE_CHECK_SCREENS the screenshots' folder. With --installed, the program installed
# in FOLDER, in the wine prefix of WINEPREFIX, with its screenshots in
# build/windows/screens-installed/ unless WINE_CHECK_SCREENS says otherwise.
# Usage: scripts/wine-check.sh [ZIP | --installed FOLDER]
set -euo pipefail
source "$(dirname "$0")/preset.sh"
installed=""
if [ "${1:-}" = --installed ]; then
    installed=$(realpath "$2")
    screens=$(realpath -m "${WINE_CHECK_SCREENS:-build/windows/screens-installed}")
else
    zip=$(realpath "${1:-$(ls build/windows/tarnvik-*-windows-x64.zip)}")
    screens=$(realpath -m "${WINE_CHECK_SCREENS:-build/windows/screens}")
fi
dpi=${WINE_CHECK_DPI:-96}
source scripts/virtual-display.sh
make_scratch
work=$SCRATCH
passed=0
fail() { echo "wine-check: $*"; echo "wine-check: $passed passed, 1 failed"; exit 1; }
pass() { passed=$((passed + 1)); }
install_missing wine64 imagemagick unzip
rm -rf "$screens"
mkdir -p "$screens"
if [ -n "$installed" ]; then
    folder=$installed
else
    (cd "$work" && unzip -q "$zip")
    folder=$(ls -d "$work"/tarnvik-*)
    export WINEPREFIX="$work/wine"
fi
start_virtual_display "$work"
export WINEDEBUG=-all
if [ "$dpi" != 96 ] || [ -n "${WINE_CHECK_FONT:-}" ]; then
    bash scripts/wine-prefix.sh "$WINEPREFIX" "$dpi" "${WINE_CHECK_FONT:-}"
fi
locale="${LC_ALL:-de_DE.UTF-8}"

# wait_for TITLE: the id of a visible window with exactly that title (xdotool ignores case).
wait_for() {
    local _ id
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$(xdotool getwindowname "$id")" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
shot() { sleep 0.7; import -window root "$screens/$1.png"; echo "screenshot $screens/$1.png"; }
# at N: logical pixels N on the display's scale.
at() { echo $(($1 * dpi / 96)); }
# click X Y: a click at the main window's client coordinates, below its menu bar.
click() {
    xdotool mousemove --window "$main" "$(at "$1")" "$(at $(($2 + menu)))" click 1
    sleep 0.3
}
# drawn SHOT X Y W H: the area at those client coordinates of the last screenshot is not black.
drawn() {
    local x y mean
    eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^[XY]=')"
    mean=$(convert "$screens/$1.png" -crop "$(at "$4")x$(at "$5")+$((X + $(at "$2")))+$((Y + $(at $((menu + $3)))))" \
        -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.5) }' || fail "$1: the popup is drawn dark ($mean)"
    pass
}
start() {
    (cd "$1" && LC_ALL="$locale" exec /usr/lib/wine/wine64 tarnvik.exe) >/dev/null 2>&1 &
    program=$!
    END_ON_EXIT+=" $program"
}

start "$folder"
main=$(wait_for Tarnvik) || fail "the main window did not appear"
pass
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height * 96 / dpi - 467))
shot 1-started

click 190 63 # the value field
xdotool type --delay 50 '4,6'
click 421 72 # the tolerance drop-down: from "-----" up to "5%"
shot 2-dropdown-open
drawn 2-dropdown-open 396 85 50 150
xdotool key Up Up Up Return
click 421 439 # Go!
shot 3-found

click 20 117 # Determine resistance value
for left in 200 320 120 440; do # yellow, violet, red, gold
    click $((left + 12)) 196
done
click 421 439
shot 4-determined

xdotool mousemove --window "$main" "$(at 51)" "$(at $((menu / 2)))" click 1 # Help
shot 5-help-menu
drawn 5-help-menu 50 0 60 40
xdotool mousemove --window "$main" "$(at 70)" "$(at $((menu + 14)))" click 1 # Help -> Help
wait_for "Tarnvik Help" >/dev/null || fail "the help window did not appear"
pass
shot 6-help-window
kill "$program"
wait "$program" 2>/dev/null || true

mkdir "$work/no-table"
cp "$folder/tarnvik.exe" "$folder/help.txt" "$work/no-table/"
start "$work/no-table"
report=$(wait_for tarnvik) || fail "no start-up report without resistors.txt"
pass
shot 7-no-table-report
xdotool key --window "$report" Escape 2>/dev/null
echo "wine-check: every window appeared; the screenshots are in $screens"
echo "wine-check: $passed passed, 0 failed"
