#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every
# test (the ui tests on Qt's offscreen platform, so no display is needed).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
install_missing
find app bench engine fuzz tests ui \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
build_preset ci
ctest --preset ci --parallel "$TARNVIK_JOBS"
