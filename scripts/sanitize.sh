#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan --parallel "$(nproc)"
