#!/usr/bin/env bash
# Sets up the wine prefix PREFIX (made first if it is not there) as a Windows display at DPI
# (96 = 100 %, 120 = 125 %, 144 = 150 %) and, given FONT (Selawik, the stand-in with Segoe UI's
# widths), with that face installed and registered as Windows' "Segoe UI". With --own-frames,
# wine frames and hides the windows itself, as Windows does, instead of leaving it to a window
# manager: none runs on a virtual display, and wine waits 2 s for one at every window it hides.
# Usage: scripts/wine-prefix.sh [--own-frames] PREFIX DPI [FONT]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
managed=Y
if [ "${1:-}" = --own-frames ]; then
    managed=N
    shift
fi
prefix=$(realpath -m "$1")
dpi=$2
font=${3:+$(realpath "$3")}
export WINEPREFIX="$prefix" WINEDEBUG=-all
[ -f "$prefix/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1
settings="$prefix/drive_c/tarnvik-display.reg"
printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
    "\"LogPixels\"=dword:$(printf '%08x' "$dpi")" > "$settings"
printf '%s\r\n' '' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' "\"Managed\"=\"$managed\"" \
    >>"$settings"
if [ -n "$font" ]; then
    # Qt's DirectWrite font database lists only the faces registered with Windows, by the family
    # name in the file, and wine 8 applies its Replacements key there to no name; so the prefix
    # gets a copy of the stand-in named "Segoe UI" inside, registered as an installer registers
    # a face. The copy leaves the reserved name "Selawik" off, as its licence asks of a modified
    # version, and never leaves the prefix.
    fonts="$prefix/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    rm -f "$fonts/$(basename "$font")"
    /usr/bin/python3 - "$font" "$fonts/segoeui-standin.ttf" <<'RENAME'
import sys
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
for record in font["name"].names:
    if record.nameID in (1, 4, 16):
        record.string = "Segoe UI"
    elif record.nameID in (3, 6):
        record.string = "SegoeUI"
font.save(sys.argv[2])
RENAME
    printf '%s\r\n' '' '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]' \
        '"Segoe UI (TrueType)"="segoeui-standin.ttf"' '"Selawik (TrueType)"=-' \
        '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '"Segoe UI"=-' >>"$settings"
fi
"$wine" regedit 'C:\tarnvik-display.reg' >/dev/null 2>&1
rm "$settings"
# The next program started in the prefix reads the settings afresh.
"$wine_server" -k 2>/dev/null || true
"$wine_server" -w 2>/dev/null || true
