#!/usr/bin/env bash
# The Windows zip as a user gets it: one top folder holding a stripped 64-bit window program that
# needs no DLL beyond Windows' own, the data files of data/, the README with its title underlined,
# Tarnvik's licence, Qt's licences and notice, and the licence texts of the parts Qt builds in but
# none of Qt Test's, each text named *.txt with Windows line ends; and no file of it names a path
# of the building machine.
# Usage: tests/windows/zip_contents_test.sh ZIP SOURCE_DIR OBJDUMP QT_PREFIX
set -euo pipefail
zip=$(realpath "$1")
source_dir="$2"
objdump="$3"
qt_prefix="$4"
source "$source_dir/scripts/lib.sh"
make_scratch
work=$SCRATCH
fail() { echo "zip: $*"; exit 1; }

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
top=$(ls "$work/unpacked")
[ "$top" = "$(basename "$zip" .zip)" ] || fail "top folder is '$top'"
cd "$work/unpacked/$top"

for file in tarnvik.exe resistors.txt help.txt README.txt LICENSE.txt \
    licences/QT-NOTICE.txt licences/QT-BUILD.txt licences/LGPL-3.0-only.txt \
    licences/GPL-3.0-only.txt licences/THIRD-PARTY.txt; do
    [ -s "$file" ] || fail "no $file"
done
# The data files are data/'s with Windows line ends, as the build made them for the zip and the
# installer (which the build's shipped-data test reads as the program does).
for data in resistors.txt help.txt; do
    tr -d '\r' <"$data" | cmp -s - "$source_dir/data/$data" || fail "$data differs from data/"
    cmp -s "$data" "$(dirname "$zip")/packaging/windows/data/$data" ||
        fail "$data is not the build's copy of it"
done

# A window program (no console), 64-bit, stripped, and nothing to install beside it.
file tarnvik.exe | grep -Eq 'PE32\+ executable .*\(GUI\).* x86-64' || fail "$(file tarnvik.exe)"
"$objdump" -h tarnvik.exe | grep -q '\.debug' && fail "tarnvik.exe is not stripped"
"$objdump" -h tarnvik.exe | grep -q '\.symtab' && fail "tarnvik.exe has a symbol table"
dlls=$("$objdump" -p tarnvik.exe | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
while read -r dll; do
    case "$dll" in
    qt6* | libstdc++* | libgcc* | libwinpthread* | zlib* | libpng* | libfreetype* | libharfbuzz* | libpcre2*)
        fail "tarnvik.exe needs $dll beside it" ;;
    esac
done <<<"$dlls"
echo "$dlls" | grep -qx 'kernel32.dll' || fail "imports no kernel32.dll: $dlls"
# No path of the building machine, in either of the encodings that programs store text in, as a
# whole path: not a part of a longer name, as /src is of Qt's own qtbase/src/widgets.
for path in "$source_dir" "$(dirname "$zip")" "$qt_prefix" "$HOME"; do
    pattern="(^|[^[:alnum:]._/-])$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$path")(\$|[^[:alnum:]._-])"
    for encoding in s l; do
        found=$(find . -type f -exec strings -a -e $encoding --print-file-name {} + |
            grep -E "$pattern" | head -n 3 || true)
        [ -z "$found" ] || fail "the path $path is in $found"
    done
done

# Every licence text that the third-party list names is there, the main parts are listed, and
# Qt Test's parts (Catch2, Valgrind's header, the cycle counter) are not, nor their texts.
parts=$(tr -d '\r' <licences/THIRD-PARTY.txt)
for text in $(sed -n 's/^  text://p' <<<"$parts"); do
    [ -s "licences/$text" ] || fail "THIRD-PARTY.txt names licences/$text, which is missing"
done
for part in zlib libpng pcre2 harfbuzz-ng freetype double-conversion; do
    grep -q "in Qt's src/3rdparty/$part\$" <<<"$parts" || fail "no licence for $part"
done
grep -q "in Qt's src/testlib" <<<"$parts" && fail "THIRD-PARTY.txt lists a part of Qt Test"
untexted=$(find licences -type f ! -name '*.txt')
[ -z "$untexted" ] || fail "licence files not named *.txt: $untexted"
find licences -type f | grep -Eiq 'catch2|valgrind|cycle' && fail "a licence text of Qt Test"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' licences/LGPL-3.0-only.txt || fail "LGPL text"
grep -q 'qt6-base' licences/QT-BUILD.txt || fail "QT-BUILD.txt names no source package"
grep -q 'MIT License' LICENSE.txt || fail "LICENSE.txt"
# Every text with Windows line ends, every line of them, the data files too.
while read -r text; do
    grep -q $'[^\r]$' "$text" && fail "$text has lines without a carriage return"
    grep -q '^$' "$text" && fail "$text has lines without a carriage return"
done < <(find . -name '*.txt')
grep -q 'double-click tarnvik.exe' README.txt || fail "README.txt"
title=$(sed -n '1s/\r$//p' README.txt)
underline=$(sed -n '2s/\r$//p' README.txt)
[[ $underline =~ ^=+$ ]] && [ ${#underline} = ${#title} ] ||
    fail "README.txt's title '$title' is underlined by '$underline'"
echo "the zip holds $(find . -type f | wc -l) files; tarnvik.exe is $(du -k tarnvik.exe | cut -f1) KiB"
