#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it beside its two data files.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
build_preset default
cd build/default/bin
exec ./tarnvik
