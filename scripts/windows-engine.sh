#!/usr/bin/env bash
# Cross-compiles the engine and its tests for 64-bit Windows with MinGW-w64 (GoogleTest built
# from Debian's sources) and runs them under wine64.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
build_preset windows-engine g++-mingw-w64-x86-64 googletest wine64
ctest --preset windows-engine
