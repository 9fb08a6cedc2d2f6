#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds (default 20),
# starting from its committed corpus; a finding stops the run with a non-zero exit.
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
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    echo "fuzz_$target: ${seconds} s"
    # New inputs go to the scratch folder; the committed corpus is only read.
    "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$work/$target" "fuzz/corpus/$target" 2>&1 \
        | grep -E 'DONE|ERROR|SUMMARY|Test unit written|number_of_executed_units'
done
