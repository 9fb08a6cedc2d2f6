#!/usr/bin/env bash
# Benchmarks: the engine's operations (Google Benchmark), then start-up time and memory against
# a bare Qt program on a virtual X server, in alternation, then the instructions to the map and
# to the first paint of the program, of a plain Qt form with the main window's controls and of
# the bare program, counted by callgrind. Optional arguments: pairs (default 15) and the runs of
# each count (default 3).
set -euo pipefail
pairs="${1:-15}"
runs="${2:-3}"
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset bench libbenchmark-dev libx11-dev valgrind
bin="$PWD/build/bench/bin"
"$bin/engine_bench"

make_scratch
work=$SCRATCH
start_virtual_display "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bin/startup_bench" "$bin/tarnvik" "$bin/bare_qt" "$bin" "$pairs"

# instructions PROGRAM FUNCTION: callgrind's count from the start of PROGRAM to the first return
# of FUNCTION; the program is ended once the count is written.
instructions() {
    local dump _
    dump=$(mktemp -d "$work/callgrind.XXXXXX")
    (cd "$bin" && exec valgrind --tool=callgrind --callgrind-out-file="$dump/out.%p" \
        --dump-after="$2" "./$1" >/dev/null 2>&1) &
    local program=$!
    for _ in $(seq 600); do
        grep -qs '^totals:' "$dump"/out.*.1 && break
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    if ! grep -qs '^totals:' "$dump"/out.*.1; then
        echo "bench: callgrind gave no count for $1 within 60 s" >&2
        return 1
    fi
    sed -n 's/^totals: //p' "$dump"/out.*.1
}
median() {
    sort -n | awk '{ v[NR] = $1 }
        END { printf "%.0f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
millions() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
declare -A map paint
for program in tarnvik plain_form bare_qt; do
    maps=() paints=()
    for _ in $(seq "$runs"); do
        maps+=("$(instructions "$program" 'QXcbWindow::show*')")
        paints+=("$(instructions "$program" 'QBackingStore::flush*')")
    done
    map[$program]=$(printf '%s\n' "${maps[@]}" | median)
    paint[$program]=$(printf '%s\n' "${paints[@]}" | median)
    echo "instructions of $program (median of $runs): to the map $(millions "${map[$program]}")," \
        "to the end of the first paint $(millions "${paint[$program]}")"
done
awk -v p="${paint[tarnvik]}" -v f="${paint[plain_form]}" -v b="${paint[bare_qt]}" \
    'BEGIN { printf "first paint: %.3f x the plain form, %.3f x the bare program\n", p / f, p / b }'
