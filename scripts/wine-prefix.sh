#!/usr/bin/env bash
# Sets up the wine prefix PREFIX (made first if it is not there) as a Windows display at DPI
# (96 = 100 %, 120 = 125 %, 144 = 150 %) and, given FONT (Selawik, the stand-in with Segoe UI's
# widths), with that face installed as "Segoe UI".
# Usage: scripts/wine-prefix.sh PREFIX DPI [FONT]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
prefix=$(realpath -m "$1")
dpi=$2
font=${3:+$(realpath "$3")}
export WINEPREFIX="$prefix" WINEDEBUG=-all
[ -f "$prefix/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1
settings="$prefix/drive_c/tarnvik-display.reg"
printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
    "\"LogPixels\"=dword:$(printf '%08x' "$dpi")" > "$settings"
if [ -n "$font" ]; then
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp "$font" "$prefix/drive_c/windows/Fonts/"
    printf '%s\r\n' '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"Segoe UI"="Selawik"' >> "$settings"
fi
"$wine" regedit 'C:\tarnvik-display.reg' >/dev/null 2>&1
rm "$settings"
# The next program started in the prefix reads the settings afresh.
"$wine_server" -k 2>/dev/null || true
"$wine_server" -w 2>/dev/null || true
