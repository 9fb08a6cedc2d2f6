#!/usr/bin/env bash
# Benchmarks: the engine's operations (Google Benchmark), then start-up time and memory against
# a bare Qt program on a virtual X server, in alternation. Optional argument: pairs (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-15}"
TARNVIK_EXTRA_PACKAGES="libbenchmark-dev libx11-dev" bash scripts/setup.sh
cmake --preset bench
cmake --build --preset bench --parallel "$(nproc)"
bin="$PWD/build/bench/bin"
"$bin/engine_bench"

work=$(mktemp -d)
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$bin/startup_bench" "$bin/tarnvik" "$bin/bare_qt" "$bin" "$pairs"
