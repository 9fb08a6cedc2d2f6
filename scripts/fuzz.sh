#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds (default 20),
# starting from its committed corpus; a finding stops the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
TARNVIK_EXTRA_PACKAGES="clang libclang-rt-14-dev" bash scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$PWD/build/fuzz/findings"
mkdir -p "$findings"
for target in numberentry integerentry numbertext stdvalues helptext findstandard; do
    mkdir -p "$work/$target"
    echo "fuzz_$target: ${seconds} s"
    # New inputs go to the scratch folder; the committed corpus is only read.
    "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$work/$target" "fuzz/corpus/$target" 2>&1 \
        | grep -E 'DONE|ERROR|SUMMARY|Test unit written|number_of_executed_units'
done
