#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it beside its two data files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
cd build/default/bin
exec ./tarnvik
