#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under them.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
build_preset asan
ctest --preset asan --parallel "$TARNVIK_JOBS"
