#!/usr/bin/env bash
# Builds the Windows installer with Debian's NSIS from the files of the Windows zip, so that it
# installs exactly what the zip holds, and prints its path: SETUP, else the build's name for it.
# Run after the zip is packed. DEFINES, the build's facts for the installer, is the build's
# file unless told (the installer test builds an older version so). Given TARNVIK_SIGN_CERT and TARNVIK_SIGN_KEY, the uninstaller and
# the installer are signed as they are made (scripts/sign.sh); a failed signing leaves no
# installer.
# Usage: scripts/installer.sh [ZIP [SETUP [DEFINES]]]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
zip=$(realpath "${1:-$(windows_zip build/windows)}")
defines=$(realpath "${3:-build/windows/packaging/windows/installer/defines.nsh}")
setup=$(realpath -m "${2:-$(sed -n 's/^ *!define OUTFILE "\(.*\)"$/\1/p' "$defines")}")
work="$(dirname "$setup")/installer"
rm -rf "$work" "$setup"
mkdir -p "$work"
# The installer stores the files' times, which the zip holds as times of day in UTC.
(cd "$work" && TZ=UTC unzip -q "$zip")
stage=$(realpath "$work/$(basename "$zip" .zip)")

# The installer moves the files by name from the folder it wrote them into to their places, each
# folder made first. The uninstaller deletes them by name, and then each folder if it is empty,
# deepest first, so that it takes away nothing that the user put there.
nsis_path() { sed 's|^\./||; s|/|\\|g'; }
files() { (cd "$stage" && find . -type f | LC_ALL=C sort | nsis_path); }
folders() { (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort "$@" | nsis_path); }
{
    folders | sed 's/.*/    CreateDirectory "$INSTDIR\\&"/'
    files | sed 's/.*/    !insertmacro Place "&"/'
} >"$work/place-files.nsh"
{
    files | sed 's/.*/    Delete "$INSTDIR\\&"/'
    folders -r | sed 's/.*/    RMDir "$INSTDIR\\&"/'
} >"$work/uninstall-files.nsh"

sign=()
if [ -n "${TARNVIK_SIGN_CERT:-}${TARNVIK_SIGN_KEY:-}" ]; then
    sign=("-DSIGN=bash \"$PWD/scripts/sign.sh\"")
fi
# makensis leaves the installer behind when a signing after it fails.
makensis -V2 -NOCD -DSTAGE="$stage" -DDEFINES="$defines" -DOUTFILE="$setup" "${sign[@]}" \
    -DPLACE_FILES="$work/place-files.nsh" -DUNINSTALL_FILES="$work/uninstall-files.nsh" \
    packaging/windows/installer.nsi >&2 ||
    { rm -f "$setup"; exit 1; }
echo "$setup"
