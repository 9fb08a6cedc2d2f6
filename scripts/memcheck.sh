#!/usr/bin/env bash
# Runs the program under valgrind's memcheck on a virtual X server and drives it as a user
# would (a find, a determine, the help window, File > Exit), then reports what memcheck found.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset default valgrind xvfb xdotool x11-utils

make_scratch
start_virtual_display "$SCRATCH"


log="$PWD/build/default/memcheck.log"
cd build/default/bin
valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --num-callers=30 --child-silent-after-fork=yes --log-file="$log" ./tarnvik &
program=$!

# Under memcheck the program runs many times slower, so every step waits for it.
DRIVER_PAUSE=2
find_main_window Tarnvik 600
sleep 8

click_on value-field
xdotool type --delay 300 "4,6"; sleep 1
click_on go
click_on determine
click_on yellow
click_on violet 3                 # the right button
click_on red
click_on gold
click_on go
click_on help-menu; sleep 1
click_on help-help; sleep 4
if command -v import >/dev/null; then
    import -window root "$PWD/../memcheck.png"   # what the run did, to look at
fi
click_on file-menu; sleep 1
click_on file-exit
wait "$program"

grep -E 'Invalid (read|write)|definitely lost|ERROR SUMMARY' "$log" || true
echo "full log: $log"
