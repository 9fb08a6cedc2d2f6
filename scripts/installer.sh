#!/usr/bin/env bash
# Builds the Windows installer with Debian's NSIS from the files of the Windows zip, so that it
# installs exactly what the zip holds, and prints its path. Run after the zip is packed.
# Usage: scripts/installer.sh [ZIP]
set -euo pipefail
source "$(dirname "$0")/preset.sh"
zip=$(realpath "${1:-$(ls build/windows/tarnvik-*-windows-x64.zip)}")
work=build/windows/installer
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && unzip -q "$zip")
stage=$(realpath "$work"/tarnvik-*-windows-x64)

# The uninstaller deletes the files by name, and then each folder if it is empty, deepest first,
# so that it takes away nothing that the user put there.
nsis_path() { sed 's|^\./||; s|/|\\|g'; }
{
    (cd "$stage" && find . -type f | sort | nsis_path) | sed 's/.*/    Delete "$INSTDIR\\&"/'
    (cd "$stage" && find . -mindepth 1 -type d | sort -r | nsis_path) |
        sed 's/.*/    RMDir "$INSTDIR\\&"/'
} >"$work/uninstall-files.nsh"

makensis -V2 -NOCD -DSTAGE="$stage" -DDEFINES="$PWD/build/windows/packaging/windows/installer/defines.nsh" \
    -DUNINSTALL_FILES="$PWD/$work/uninstall-files.nsh" packaging/windows/installer.nsi >&2
ls "$PWD"/build/windows/tarnvik-*-windows-x64-setup.exe
