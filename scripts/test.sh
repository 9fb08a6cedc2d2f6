#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every
# test (the ui tests on Qt's offscreen platform, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
find app bench engine fuzz tests ui \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
cmake --preset ci
cmake --build --preset ci --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset ci --parallel "$(nproc)"
