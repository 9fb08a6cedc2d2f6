#!/usr/bin/env bash
# The Windows installer end to end under wine64, in a fresh wine prefix on a virtual X server: a
# silent install, its files against the zip's, the Start-menu shortcut, the Uninstall key, the
# program started through the shortcut and driven by tests/windows/wine_check.sh, the same
# install again over it, a silent uninstall that leaves no trace, and an upgrade in place from
# an older version installed into a folder of its own with /D=.
# Usage: tests/windows/installer_test.sh SETUP ZIP (from the top of the tree)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
enter_tree
setup=$(realpath "$1")
zip=$(realpath "$2")
make_scratch
work=$SCRATCH
count_checks installer

# A home of its own, since wine links the prefix's Desktop to the home folder.
export HOME="$work/home" WINEPREFIX="$work/wine" WINEDEBUG=-all
mkdir "$HOME"
start_virtual_display "$work"
# settle: waits, bounded, until every program of the prefix has ended.
settle() { timeout 120 "$wine_server" -w || fail "wine did not settle"; }
# ask TITLE PROGRAM [ARG...]: the Windows program started under wine, its process in ASKING, and
# the id of its window with that title in ASKED, once it shows; else a failure that tells whether
# the program still runs.
ask() {
    local title=$1 status=0
    shift
    "$wine" "$@" >/dev/null 2>&1 &
    ASKING=$!
    END_ON_EXIT+=" $ASKING"
    ASKED=$(wait_for_window "$title" 300) && return 0
    kill -0 "$ASKING" 2>/dev/null && fail "no window '$title' within 30 s; the program still runs"
    wait "$ASKING" || status=$?
    fail "no window '$title': the program ended with $status"
}
run() { timeout 120 "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
unix() { "$wine" winepath -u "$1" 2>/dev/null; }
timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
settle

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnvik'
local_app_data=$(run cmd /c 'echo %LOCALAPPDATA%')
folder="$local_app_data\\Programs\\Tarnvik"
start_menu=$(unix "$(run cmd /c 'echo %APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs")
desktop=$(unix "$(run cmd /c 'echo %USERPROFILE%')\\Desktop")
mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
zipped="$work/zip/$(basename "$zip" .zip)"

# trace FILE: what the installer may touch, as a list of paths under the user's profile and the
# current user's registry, to compare before and after; without the temporary folder, where the
# uninstaller runs from a copy that Windows removes at the next start, and wine's own settings,
# among them the console's, which wine's console host writes when it likes.
trace() {
    (cd "$WINEPREFIX/drive_c/users" && find . -path './*/Temp' -prune -o -print | sort) >"$1"
    timeout 120 "$wine" reg export HKCU "$1.reg" >/dev/null 2>&1 || fail "reg export"
    iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' |
        awk '/^\[/ { wine = index($0, "[HKEY_CURRENT_USER\\Software\\Wine") == 1 ||
            index($0, "[HKEY_CURRENT_USER\\Console") == 1 } !wine' |
        grep -v '^"InstallDate"=' >>"$1"
}
value() { run reg query "$key" /v "$1" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
link() { lnkinfo "$1" | sed -n "s/^\t$2[[:space:]]*: //p"; }
install() {
    run "$@" >/dev/null || fail "the installer $* failed"
    settle
}
uninstall() {
    local quiet folder left
    quiet=$(value QuietUninstallString)
    folder=$(unix "$(value InstallLocation)")
    [ -n "$quiet" ] || fail "no QuietUninstallString"
    # As Settings -> Apps runs it: the command line that the key gives, with no pipe that a
    # program it starts could hold open, as run's would be.
    eval "timeout 120 \"\$wine\" $(sed 's/\\/\\\\/g' <<<"$quiet")" </dev/null >/dev/null 2>&1 ||
        fail "the uninstaller failed"
    # Done once it returns, so that a script may go on; but for the uninstaller itself, which
    # cannot delete itself as it runs, and its folder.
    left=$(
        value DisplayName
        find "$start_menu" "$folder" -name '*.lnk' -o -name '*.txt' -o -name tarnvik.exe 2>/dev/null || :
    )
    [ -z "$left" ] || fail "the quiet uninstall returned before it was done: $left"
    settle
}
# installed DIR: the installed files are the zip's, with the uninstaller beside them.
installed() {
    local differences
    differences=$(diff -r "$zipped" "$1" | grep -v "^Only in $1: Uninstall.exe\$" || true)
    [ -z "$differences" ] || fail "$1 differs from the zip: $differences"
    [ -s "$1/Uninstall.exe" ] || fail "no Uninstall.exe in $1"
    pass
}

# resources EXE: the program's icon, at every size, and a version resource naming Tarnvik.
resources() {
    local exe
    for exe in "$zipped/tarnvik.exe" "$1"; do
        wrestool -x --type=14 -o "$work/icon.ico" "$exe" || fail "$exe has no icon"
        icotool -l "$work/icon.ico" | grep -o -- '--width=[0-9]* --height=[0-9]*' | sort -n -t= -k2 \
            >"$work/sizes-$(basename "$exe")"
    done
    cmp -s "$work/sizes-tarnvik.exe" "$work/sizes-$(basename "$1")" ||
        fail "$1 does not carry the program's icon: $(cat "$work/sizes-$(basename "$1")")"
    wrestool -x --raw --type=16 "$1" | strings -e l -n 1 >"$work/version"
    grep -qx Tarnvik "$work/version" && grep -qx "$version" "$work/version" ||
        fail "$1 has no version resource of Tarnvik $version: $(cat "$work/version")"
    pass
}
version=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$(dirname "$setup")/packaging/windows/installer/defines.nsh")
company=$(sed -n 's/^!define COMPANY "\(.*\)"$/\1/p' "$(dirname "$setup")/packaging/windows/installer/defines.nsh")
resources "$setup"

trace "$work/empty"
install "$setup" /S
dir=$(unix "$folder")
installed "$dir"
resources "$dir/Uninstall.exe"

lnk="$start_menu/Tarnvik.lnk"
[ -f "$lnk" ] || fail "no Start-menu shortcut"
[ "$(link "$lnk" 'Local path')" = "$folder\\tarnvik.exe" ] || fail "shortcut target: $(lnkinfo "$lnk")"
[ "$(link "$lnk" 'Working directory')" = "$folder" ] || fail "shortcut Start in: $(lnkinfo "$lnk")"
[ ! -e "$desktop/Tarnvik.lnk" ] || fail "a desktop shortcut, which is off by default"
pass

size=$(du -sk --apparent-size "$dir" | cut -f1)
while IFS='|' read -r name expected; do
    [ "$(value "$name")" = "$expected" ] || fail "$name is '$(value "$name")', not '$expected'"
done <<EXPECTED
DisplayName|Tarnvik
DisplayVersion|$version
Publisher|$company
DisplayIcon|$folder\\tarnvik.exe,0
InstallLocation|$folder
UninstallString|"$folder\\Uninstall.exe"
QuietUninstallString|"$folder\\Uninstall.exe" /S _?=$folder
URLInfoAbout|https://tarnvik.org
HelpLink|https://tarnvik.org
NoModify|0x1
NoRepair|0x1
EXPECTED
# The day of the install, which a check just after midnight finds to be yesterday.
day=$(value InstallDate)
[ "$day" = "$(date +%Y%m%d)" ] || [ "$day" = "$(date -d yesterday +%Y%m%d)" ] ||
    fail "InstallDate is '$day', not today"
estimated=$(($(value EstimatedSize)))
[ $((estimated - size)) -le 64 ] && [ $((size - estimated)) -le 64 ] ||
    fail "EstimatedSize $estimated KiB, the folder $size KiB"
pass

# Started through the Start-menu shortcut, as a user starts it there.
settle
bash tests/windows/wine_check.sh --installed "$(unix "$(link "$lnk" 'Working directory')")" "$lnk" ||
    fail "the installed program under the wine check"
pass

# The same version again, over the first: nothing changes.
snapshot() {
    trace "$1"
    (cd "$dir" && find . -type f -exec sha256sum {} + | sort -k 2) >>"$1"
    lnkinfo "$lnk" | grep -E 'Local path|Working directory|Description|Icon location' >>"$1"
}
snapshot "$work/first"
install "$setup" /S
snapshot "$work/again"
diff "$work/first" "$work/again" || fail "installing again changed the above"
pass

# The uninstaller as Settings -> Apps starts it: its confirm page names the folder as the key does,
# without a backslash at its end (read from the field through the clipboard); Cancel leaves all.
uninstaller=$(value UninstallString | tr -d '"')
# Each interactive program starts in a settled prefix: one that started just after other programs
# once showed no window within 30 s.
settle
# NSIS's caption ends in a blank.
ask "Tarnvik Uninstall " "$uninstaller"
confirm=$ASKING
page=$ASKED
sleep 1
xdotool mousemove --window "$page" 300 147 click 1 sleep 0.3 key ctrl+a ctrl+c sleep 0.5
shown=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)
[ "$shown" = "$folder" ] || fail "the uninstaller's confirm page shows '$shown', not '$folder'"
xdotool mousemove --window "$page" 521 338 click 1 # Cancel
timeout 60 tail --pid=$confirm -f /dev/null || fail "the uninstaller did not end at Cancel"
settle
snapshot "$work/confirm-cancelled"
diff "$work/first" "$work/confirm-cancelled" || fail "the cancelled uninstaller changed the above"
pass

uninstall
trace "$work/gone"
diff "$work/empty" "$work/gone" || fail "the uninstall left the above behind"
pass

# An older version with a file that this one lacks, in a folder of its own (/D= takes no quotes).
old="$work/old"
mkdir -p "$old/stage"
cp -r "$zipped/." "$old/stage/"
echo "only in the older version" >"$old/stage/old.txt"
sed 's/^!define VERSION "[^"]*"/!define VERSION "0.9.0"/; s/^!define VERSION4 .*/!define VERSION4 "0.9.0.0"/' \
    "$(dirname "$setup")/packaging/windows/installer/defines.nsh" >"$old/defines.nsh"
{
    cat "$(dirname "$setup")/installer/uninstall-files.nsh"
    echo '    Delete "$INSTDIR\old.txt"'
} >"$old/uninstall-files.nsh"
makensis -V1 -NOCD -DSTAGE="$old/stage" -DDEFINES="$old/defines.nsh" -DOUTFILE="$old/setup.exe" \
    -DUNINSTALL_FILES="$old/uninstall-files.nsh" packaging/windows/installer.nsi ||
    fail "the older installer did not build"
tools='C:\Tools\Tarnvik'
install "$old/setup.exe" /S "/D=$tools"
[ "$(value DisplayVersion)" = 0.9.0 ] && [ -f "$(unix "$tools")/old.txt" ] ||
    fail "the older version did not install into $tools"
install "$setup" /S
[ "$(value InstallLocation)" = "$tools" ] || fail "the upgrade went to $(value InstallLocation)"
[ "$(value DisplayVersion)" != 0.9.0 ] || fail "the upgrade left the older version's key"
installed "$(unix "$tools")"
[ ! -e "$dir" ] || fail "the upgrade made the default folder too"
uninstall
trace "$work/upgraded-gone"
diff "$work/empty" "$work/upgraded-gone" || fail "the upgraded install's uninstall left the above"
pass

# An upgrade while the older version runs, from its folder as the shortcut starts it: the silent
# installer, the interactive one cancelled at its question, and the quiet uninstall each refuse,
# and the older install stays whole and usable.
start_installed() {
    (cd "$dir" && exec "$wine" tarnvik.exe) >/dev/null 2>&1 &
    program=$!
    END_ON_EXIT+=" $program"
    wait_for_window Tarnvik >/dev/null || fail "the older program did not start"
}
install "$old/setup.exe" /S
start_installed
snapshot "$work/older"
refusals=0
refused() {
    refusals=$((refusals + 1))
    snapshot "$work/refused-$refusals"
    diff "$work/older" "$work/refused-$refusals" || fail "$1 changed the above while the program ran"
    pass
}
if run "$setup" /S >/dev/null; then fail "the silent upgrade exited 0 while the program ran"; fi
refused "the silent upgrade"
ask "Tarnvik Setup" "$setup"
interactive=$ASKING
question=$ASKED
xdotool windowfocus --sync "$question" key Tab Return # Retry, then Cancel
timeout 60 tail --pid=$interactive -f /dev/null || fail "the installer did not end at Cancel"
if wait $interactive; then fail "the cancelled upgrade exited 0"; fi
refused "the cancelled upgrade"
if eval "timeout 120 \"\$wine\" $(value QuietUninstallString | sed 's/\\/\\\\/g')" \
    </dev/null >/dev/null 2>&1; then
    fail "the quiet uninstall exited 0 while the program ran"
fi
refused "the quiet uninstall"
kill "$program"
settle
start_installed
kill "$program"
settle
install "$setup" /S
installed "$dir"
uninstall
trace "$work/after-refusals-gone"
diff "$work/empty" "$work/after-refusals-gone" || fail "the uninstall after the refusals left the above"
pass

# The older version over this one: the silent installer refuses with its own exit code, the
# interactive one asks and stops at No, its default, each leaving this install whole and usable;
# the option /ALLOWDOWNGRADE lets the silent one go ahead.
install "$setup" /S
snapshot "$work/newer"
downgraded() {
    snapshot "$work/downgrade-$1"
    diff "$work/newer" "$work/downgrade-$1" || fail "the $1 downgrade changed the above"
    pass
}
status=0
run "$old/setup.exe" /S >/dev/null || status=$?
[ $status = 3 ] || fail "the silent downgrade exited $status, not 3"
downgraded silent
settle
ask "Tarnvik Setup" "$old/setup.exe"
interactive=$ASKING
question=$ASKED
xdotool windowfocus --sync "$question" key Return
timeout 60 tail --pid=$interactive -f /dev/null || fail "the older installer did not end at No"
status=0
wait $interactive || status=$?
[ $status = 1 ] || fail "the downgrade answered No exited $status, not 1"
downgraded interactive
start_installed
kill "$program"
settle
install "$old/setup.exe" /S /ALLOWDOWNGRADE
[ "$(value DisplayVersion)" = 0.9.0 ] && [ -f "$dir/old.txt" ] ||
    fail "the downgrade with /ALLOWDOWNGRADE did not install the older version"
pass
uninstall
trace "$work/downgraded-gone"
diff "$work/empty" "$work/downgraded-gone" || fail "the downgraded install's uninstall left the above"
pass
all_passed
