#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no test) and starts it beside its two
# data files.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
install_missing
cmake --preset default
cmake --build --preset program --parallel "$TARNVIK_JOBS"
cd build/default/bin
exec ./tarnvik
