#!/usr/bin/env bash
# Reads the resources of the built tarnvik.exe back: one icon group with every size Windows asks
# for, drawn from the SVG; the version fields; and the manifest Windows' loader reads.
set -euo pipefail
exe="$1"
version="$2"
company="$3"
copyright="$4"
source "$(dirname "$0")/../../scripts/lib.sh"
make_scratch
work=$SCRATCH
fail() { echo "exe resources: $*"; exit 1; }

# Explorer shows the first icon group of the file; a second one would be a stray.
groups=$(wrestool -l --type=14 "$exe")
[ "$(wc -l <<<"$groups")" = 1 ] || fail "icon groups: $groups"
grep -q -- '--name=1 ' <<<"$groups" || fail "the icon group is not the first: $groups"
wrestool -x --type=14 --name=1 -o "$work/tarnvik.ico" "$exe"
sizes=$(icotool -l "$work/tarnvik.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32.*/\1/p' |
    tr '\n' ' ')
[ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "icon sizes: $(icotool -l "$work/tarnvik.ico")"
# The SVG is 128 units square: the first ring is yellow at (38.5, 64), the body brown at (28, 64).
icotool -x -w 256 -o "$work/256.png" "$work/tarnvik.ico"
for point in "77,128 #FFFF00" "56,128 #CD853F"; do
    read -r at colour <<<"$point"
    seen=$(convert "$work/256.png" -format "%[hex:p{$at}]" info: | cut -c1-6)
    [ "#$seen" = "$colour" ] || fail "the 256-pixel icon is #$seen at $at, not $colour"
done

# The string table, as key and value in turn, and the fixed numeric version that Explorer shows.
wrestool -x --raw --type=16 -o "$work/version" "$exe"
strings -e l -n 1 "$work/version" >"$work/strings"
value() { awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' "$work/strings"; }
while IFS='|' read -r key expected; do
    [ "$(value "$key")" = "$expected" ] || fail "$key is '$(value "$key")', not '$expected'"
done <<EXPECTED
FileDescription|Tarnvik resistor colour-code calculator
ProductName|Tarnvik
FileVersion|$version
ProductVersion|$version
CompanyName|$company
LegalCopyright|$copyright
InternalName|tarnvik
OriginalFilename|tarnvik.exe
EXPECTED
# A release is X.Y.Z, whose fourth field is 0; a build after it X.Y.Z.N.
IFS=. read -r major minor patch build <<<"$version"
build=${build:-0}
fixed=$(od -A n -t x4 -v "$work/version" | tr -s ' \n' '  ' | grep -o 'feef04bd .*' | cut -d' ' -f3-6)
expected=$(printf '%08x %08x %08x %08x' $((major << 16 | minor)) $((patch << 16 | build)) \
    $((major << 16 | minor)) $((patch << 16 | build)))
[ "$fixed" = "$expected" ] || fail "fixed file and product version: $fixed, not $expected"

wrestool -x --raw --type=24 --name=1 -o "$work/manifest" "$exe"
for needed in 'level="asInvoker"' 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' \
    '>PerMonitorV2</dpiAwareness>' '>true/pm</dpiAware>' '>true</longPathAware>'; do
    grep -qF "$needed" "$work/manifest" || fail "the manifest lacks $needed"
done
echo "tarnvik.exe: icon at ${sizes% } pixels, version $version, manifest for Windows 10 and 11, long paths"
