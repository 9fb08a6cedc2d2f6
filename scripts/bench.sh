#!/usr/bin/env bash
# Benchmarks: the engine's operations (Google Benchmark), then start-up time and memory against
# a bare Qt program on a virtual X server, in alternation. Optional argument: pairs (default 15).
set -euo pipefail
pairs="${1:-15}"
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset bench libbenchmark-dev libx11-dev
bin="$PWD/build/bench/bin"
"$bin/engine_bench"

make_scratch
work=$SCRATCH
start_virtual_display "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bin/startup_bench" "$bin/tarnvik" "$bin/bare_qt" "$bin" "$pairs"
