#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds (default 20),
# starting from its committed corpus, as many at once as there are jobs; a finding fails the run
# with a non-zero exit.
set -euo pipefail
seconds="${1:-20}"
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset fuzz clang libclang-rt-14-dev
make_scratch
work=$SCRATCH
findings="$PWD/build/fuzz/findings"
mkdir -p "$findings"
# The targets as fuzz/CMakeLists.txt lists them.
read -r -a targets <build/fuzz/fuzz-targets.txt

# run_target TARGET: one target's run, its report in TARGET.log; new inputs go to the scratch
# folder and the committed corpus is only read.
run_target() {
    mkdir -p "$work/$1"
    "build/fuzz/bin/fuzz_$1" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$1-" "$work/$1" "fuzz/corpus/$1" >"$work/$1.log" 2>&1
}

echo "fuzz: ${#targets[@]} targets for ${seconds} s each, $TARNVIK_JOBS at once"
failed=0
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$TARNVIK_JOBS" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
for _ in $(seq "$running"); do
    wait -n || failed=1
done
for target in "${targets[@]}"; do
    { grep -E 'DONE|ERROR|SUMMARY|Test unit written|number_of_executed_units' "$work/$target.log" ||
        tail -n 5 "$work/$target.log"; } | sed "s/^/fuzz_$target: /"
done
exit "$failed"
