#!/usr/bin/env bash
# Runs the program under valgrind's memcheck on a virtual X server and drives it as a user
# would (a find, a determine, the help window, File > Exit), then reports what memcheck found.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
build_preset default valgrind xvfb xdotool x11-utils

source scripts/virtual-display.sh
make_scratch
start_virtual_display "$SCRATCH"

log="$PWD/build/default/memcheck.log"
cd build/default/bin
valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --num-callers=30 --child-silent-after-fork=yes --log-file="$log" ./tarnvik &
program=$!

# Client coordinates of the main window, below its menu bar.
window=""
for _ in $(seq 60); do
    window=$(xdotool search --name '^Tarnvik$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 1
done
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 467))
# Under memcheck the program runs many times slower, so every step waits for it.
sleep 8
click() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click "${3:-1}"; sleep 2; }

click 190 63                      # the value field
xdotool type --delay 300 "4,6"; sleep 1
click 420 439                     # Go!
click 20 117                      # Determine resistance value
click 210 196                     # yellow
click 330 196 3                   # violet, right button
click 130 196                     # red
click 450 196                     # gold
click 420 439                     # Go!
xdotool mousemove $((X + 55)) $((Y + 10)) click 1; sleep 3     # Help
xdotool mousemove $((X + 65)) $((Y + 32)) click 1; sleep 6     # Help > Help
if command -v import >/dev/null; then
    import -window root "$PWD/../memcheck.png"   # what the run did, to look at
fi
xdotool mousemove $((X + 20)) $((Y + 10)) click 1; sleep 3     # File
xdotool mousemove $((X + 30)) $((Y + 32)) click 1              # File > Exit
wait "$program"

grep -E 'Invalid (read|write)|definitely lost|ERROR SUMMARY' "$log" || true
echo "full log: $log"
