#!/usr/bin/env bash
# The zip and the installer that users get, made in the build folder BUILD_DIR for the tests of
# them: the zip packed by the Debian 13 root's CPack, the only one that can pack a tree
# configured there, and the installer built from the zip's files.
# Usage: tests/windows/packages.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
build_dir=$(realpath "$1")
enter_tree
source scripts/debian13.sh
remove_windows_outputs "$build_dir"
(cd "$build_dir" && windows_cpack -G ZIP >/dev/null)
bash scripts/installer.sh "$(windows_zip "$build_dir")" >/dev/null
