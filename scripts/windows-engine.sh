#!/usr/bin/env bash
# Cross-compiles the engine and its tests for 64-bit Windows with MinGW-w64 (GoogleTest built
# from Debian's sources) and runs them under wine64.
set -euo pipefail
cd "$(dirname "$0")/.."
TARNVIK_EXTRA_PACKAGES="g++-mingw-w64-x86-64 googletest wine64" bash scripts/setup.sh
cmake --preset windows-engine
cmake --build --preset windows-engine --parallel "$(nproc)"
ctest --preset windows-engine
