#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors and runs every
# test (the ui tests on Qt's offscreen platform, so no display is needed). PRESET, ci unless
# given, names the build.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
preset=${1:-ci}
install_missing
# One clang-format for every Debian release, since each version lays some lines out otherwise.
find app bench engine fuzz tests ui \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-19 --dry-run --Werror
build_preset "$preset"
ctest --preset "$preset" --parallel "$TARNVIK_JOBS"
