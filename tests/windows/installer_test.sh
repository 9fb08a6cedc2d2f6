#!/usr/bin/env bash
# The Windows installer end to end under wine64, in a fresh wine prefix on a virtual X server, as
# named scenarios: each starts from the fresh prefix's user folders and registry, reports its own
# checks, and is followed by the next whatever its result, so that one failure hides no other.
# They are the installer's resources; a silent install, its files, shortcut and Uninstall key; the
# installed program started through the shortcut and driven by tests/windows/wine_check.sh; the same
# install again; the uninstaller's page and its Cancel; a silent uninstall that leaves no trace;
# an upgrade in place from an older version installed with /D= into a folder of its own; the
# refusals while the older version runs and those of a downgrade; and installs that cannot write
# (a read-only folder, silently and interactively, fresh and over an earlier install, which stays
# whole, a full disk under an earlier install, an earlier install whose uninstaller fails, and a
# Start menu that cannot be written), which fail with the installer's own exit code and leave
# nothing behind.
# Usage: tests/windows/installer_test.sh SETUP ZIP [SCENARIO...] (from the top of the tree; the
# scenarios named, or all)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
enter_tree
setup=$(realpath "$1")
zip=$(realpath "$2")
shift 2
only=("$@")
make_scratch
work=$SCRATCH
count_checks installer
# The installer's exit codes besides 0, as docs/windows.md gives them to its callers.
CANCELLED=1 DOWNGRADE=3 RUNNING=4 FAILED=5
build=$(dirname "$setup")
screens="$build/screens-installer"
rm -rf "$screens"
mkdir -p "$screens"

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
dir=$(unix "$folder")
start_menu=$(unix "$(run cmd /c 'echo %APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs")
desktop=$(unix "$(run cmd /c 'echo %USERPROFILE%')\\Desktop")
lnk="$start_menu/Tarnvik.lnk"
tools='C:\Tools\Tarnvik'
tools_dir="$WINEPREFIX/drive_c/Tools/Tarnvik"
read_only='C:\ROTools'
read_only_dir="$WINEPREFIX/drive_c/ROTools"
small='C:\Small\Tarnvik'
small_disk="$work/small"
[ -n "$dir" ] && [ -n "$start_menu" ] && [ -n "$desktop" ] || fail "no folders of the user in wine"
mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
zipped="$work/zip/$(basename "$zip" .zip)"
defines="$build/packaging/windows/installer/defines.nsh"
define() { sed -n "s/^!define $1 \"\(.*\)\"\$/\1/p" "$defines"; }
version=$(define VERSION)
company=$(define COMPANY)

# An older version with a file that this one lacks, built as scripts/installer.sh builds this one.
old="$work/old"
old_name=tarnvik-0.9.0-windows-x64
mkdir -p "$old/zip/$old_name"
cp -r "$zipped/." "$old/zip/$old_name/"
echo "only in the older version" >"$old/zip/$old_name/old.txt"
(cd "$old/zip" && zip -qr "../$old_name.zip" "$old_name")
sed 's/^!define VERSION "[^"]*"/!define VERSION "0.9.0"/; s/^!define VERSION4 .*/!define VERSION4 "0.9.0.0"/' \
    "$defines" >"$old/defines.nsh"
old_setup="$old/$old_name-setup.exe"
bash scripts/installer.sh "$old/$old_name.zip" "$old_setup" "$old/defines.nsh" >/dev/null ||
    fail "the older installer did not build"

# The folders that a scenario may make read-only: root writes where the mode forbids it, so as
# root they are made immutable too. No scenario leaves one so, nor the test.
read_only_folder() {
    mkdir -p "$1"
    chmod a-w "$1"
    if [ "$(id -u)" = 0 ]; then chattr +i "$1" || fail "$1 cannot be made immutable"; fi
    if touch "$1/.probe" 2>/dev/null; then fail "$1 cannot be made read-only"; fi
}
writable_folders() {
    local folder
    for folder in "$read_only_dir" "$tools_dir" "$start_menu"; do
        if [ -d "$folder" ]; then
            if [ "$(id -u)" = 0 ]; then chattr -i "$folder" 2>/dev/null || true; fi
            chmod u+w "$folder"
        fi
    done
}
# The small file system that a scenario fills, mounted on the scratch folder's small_disk.
unmount_small_disk() {
    if mountpoint -q "$small_disk"; then umount "$small_disk"; fi
    rm -f "$WINEPREFIX/drive_c/Small"
}
CLEAN_ON_EXIT="writable_folders; unmount_small_disk"

# trace FILE: what the installer may touch, as a list of paths under the user's profile and the
# current user's registry, to compare before and after; without the temporary folder, where the
# uninstaller runs from a copy that Windows removes at the next start, and wine's own settings,
# among them the console's, which wine's console host writes when it likes.
trace() {
    (cd "$WINEPREFIX/drive_c/users" && find . -path './*/Temp' -prune -o -print | sort) >"$1"
    # reg asks before it writes over a file, as a scenario run again would have it do.
    rm -f "$1.reg"
    timeout 120 "$wine" reg export HKCU "$1.reg" </dev/null >/dev/null 2>&1 || fail "reg export"
    iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' |
        awk '/^\[/ { wine = index($0, "[HKEY_CURRENT_USER\\Software\\Wine") == 1 ||
            index($0, "[HKEY_CURRENT_USER\\Console") == 1 } !wine' |
        grep -v '^"InstallDate"=' >>"$1"
}
# snapshot FILE DIR: the trace, with the files in the install folder DIR and the shortcut.
snapshot() {
    trace "$1"
    (cd "$2" && find . -type f -exec sha256sum {} + | sort -k 2) >>"$1"
    lnkinfo "$lnk" | grep -E 'Local path|Working directory|Description|Icon location' >>"$1"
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
# uninstalled BEFORE: the uninstall leaves the user's folders and registry as in the trace BEFORE.
uninstalled() {
    uninstall
    trace "$work/after-$1"
    diff "$work/$1" "$work/after-$1" || fail "the uninstall left the above behind"
    pass
}
# installed DIR: the installed files are the zip's, with the uninstaller beside them.
installed() {
    local differences
    differences=$(diff -r "$zipped" "$1" | grep -v "^Only in $1: Uninstall.exe\$" || true)
    [ -z "$differences" ] || fail "$1 differs from the zip: $differences"
    [ -s "$1/Uninstall.exe" ] || fail "no Uninstall.exe in $1"
    pass
}
# exits STATUS PROGRAM [ARG...]: the program, silent, ends with that exit status.
exits() {
    local expected=$1 status=0
    shift
    run "$@" >/dev/null || status=$?
    [ $status = "$expected" ] || fail "$* exited $status, not $expected"
    settle
}
# start_installed DIR: the program installed there started as its shortcut starts it, in PROGRAM.
start_installed() {
    (cd "$1" && exec "$wine" tarnvik.exe) >/dev/null 2>&1 &
    program=$!
    wait_for_window Tarnvik >/dev/null || fail "the program in $1 did not start"
}
stop_installed() {
    kill "$program"
    settle
}

# resources EXE: the program's icon, at every size, and the version resource of the installer.
resources() {
    local exe strings found
    for exe in "$zipped/tarnvik.exe" "$1"; do
        wrestool -x --type=14 -o "$work/icon.ico" "$exe" || fail "$exe has no icon"
        icotool -l "$work/icon.ico" | grep -o -- '--width=[0-9]* --height=[0-9]*' | sort -n -t= -k2 \
            >"$work/sizes-$(basename "$exe")"
    done
    cmp -s "$work/sizes-tarnvik.exe" "$work/sizes-$(basename "$1")" ||
        fail "$1 does not carry the program's icon: $(cat "$work/sizes-$(basename "$1")")"
    # The string table, key and value in turn; the uninstaller is written with the installer's.
    strings=$(wrestool -x --raw --type=16 "$1" | strings -e l -n 1)
    while IFS='|' read -r name expected; do
        found=$(awk -v key="$name" 'found { print; exit } $0 == key { found = 1 }' <<<"$strings")
        [ "$found" = "$expected" ] || fail "$1's $name is '$found', not '$expected'"
    done <<EXPECTED
ProductName|Tarnvik
CompanyName|$company
LegalCopyright|$(define COPYRIGHT)
FileDescription|Tarnvik $version setup and uninstall
FileVersion|$version
ProductVersion|$version
InternalName|$(basename "$setup" .exe)
OriginalFilename|$(basename "$setup")
EXPECTED
    pass
}

setup_resources() { resources "$setup"; }

silent_install() {
    install "$setup" /S
    installed "$dir"
    resources "$dir/Uninstall.exe"
    [ -f "$lnk" ] || fail "no Start-menu shortcut"
    [ "$(link "$lnk" 'Local path')" = "$folder\\tarnvik.exe" ] || fail "shortcut target: $(lnkinfo "$lnk")"
    [ "$(link "$lnk" 'Working directory')" = "$folder" ] || fail "shortcut Start in: $(lnkinfo "$lnk")"
    [ ! -e "$desktop/Tarnvik.lnk" ] || fail "a desktop shortcut, which is off by default"
    pass
    local size estimated day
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
}

# Started through the Start-menu shortcut, as a user starts it there.
installed_program_runs() {
    install "$setup" /S
    bash tests/windows/wine_check.sh --installed "$(unix "$(link "$lnk" 'Working directory')")" "$lnk" ||
        fail "the installed program under the wine check"
    pass
}

same_version_again() {
    install "$setup" /S
    snapshot "$work/first" "$dir"
    install "$setup" /S
    snapshot "$work/again" "$dir"
    diff "$work/first" "$work/again" || fail "installing again changed the above"
    pass
}

# The uninstaller as Settings -> Apps starts it: its confirm page names the folder as the key does,
# without a backslash at its end (read from the field through the clipboard); Cancel leaves all.
uninstaller_cancelled() {
    local uninstaller confirm page shown
    install "$setup" /S
    snapshot "$work/installed" "$dir"
    uninstaller=$(value UninstallString | tr -d '"')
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
    snapshot "$work/confirm-cancelled" "$dir"
    diff "$work/installed" "$work/confirm-cancelled" || fail "the cancelled uninstaller changed the above"
    pass
}

silent_uninstall() {
    trace "$work/empty"
    install "$setup" /S
    uninstalled empty
}

# The older version, with a file that this one lacks, in a folder of its own (/D= takes no
# quotes), which the upgrade replaces in place.
upgrade_in_place() {
    trace "$work/empty"
    install "$old_setup" /S "/D=$tools"
    [ "$(value DisplayVersion)" = 0.9.0 ] && [ -f "$tools_dir/old.txt" ] ||
        fail "the older version did not install into $tools"
    install "$setup" /S
    [ "$(value InstallLocation)" = "$tools" ] || fail "the upgrade went to $(value InstallLocation)"
    [ "$(value DisplayVersion)" != 0.9.0 ] || fail "the upgrade left the older version's key"
    installed "$tools_dir"
    [ ! -e "$dir" ] || fail "the upgrade made the default folder too"
    uninstalled empty
}

# An upgrade while the older version runs, from its folder as the shortcut starts it: the silent
# installer, the interactive one cancelled at its question, and the quiet uninstall each refuse,
# and the older install stays whole and usable.
refusals_while_running() {
    local refusals=0 interactive question status
    trace "$work/empty"
    install "$old_setup" /S
    start_installed "$dir"
    snapshot "$work/older" "$dir"
    refused() {
        refusals=$((refusals + 1))
        snapshot "$work/refused-$refusals" "$dir"
        diff "$work/older" "$work/refused-$refusals" || fail "$1 changed the above while the program ran"
        pass
    }
    status=0
    run "$setup" /S >/dev/null || status=$?
    [ $status = $RUNNING ] || fail "the silent upgrade exited $status, not $RUNNING"
    refused "the silent upgrade"
    ask "Tarnvik Setup" "$setup"
    interactive=$ASKING
    question=$ASKED
    xdotool windowfocus --sync "$question" key Tab Return # Retry, then Cancel
    timeout 60 tail --pid=$interactive -f /dev/null || fail "the installer did not end at Cancel"
    status=0
    wait $interactive || status=$?
    [ $status = $CANCELLED ] || fail "the cancelled upgrade exited $status, not $CANCELLED"
    refused "the cancelled upgrade"
    status=0
    eval "timeout 120 \"\$wine\" $(value QuietUninstallString | sed 's/\\/\\\\/g')" \
        </dev/null >/dev/null 2>&1 || status=$?
    [ $status = $RUNNING ] || fail "the quiet uninstall exited $status, not $RUNNING"
    refused "the quiet uninstall"
    stop_installed
    start_installed "$dir"
    stop_installed
    install "$setup" /S
    installed "$dir"
    uninstalled empty
}

# The older version over this one: the silent installer refuses with its own exit code, the
# interactive one asks and stops at No, its default, each leaving this install whole and usable;
# the option /ALLOWDOWNGRADE lets the silent one go ahead.
downgrades() {
    local interactive question status
    trace "$work/empty"
    install "$setup" /S
    snapshot "$work/newer" "$dir"
    downgraded() {
        snapshot "$work/downgrade-$1" "$dir"
        diff "$work/newer" "$work/downgrade-$1" || fail "the $1 downgrade changed the above"
        pass
    }
    exits $DOWNGRADE "$old_setup" /S
    downgraded silent
    ask "Tarnvik Setup" "$old_setup"
    interactive=$ASKING
    question=$ASKED
    xdotool windowfocus --sync "$question" key Return
    timeout 60 tail --pid=$interactive -f /dev/null || fail "the older installer did not end at No"
    status=0
    wait $interactive || status=$?
    [ $status = $CANCELLED ] || fail "the downgrade answered No exited $status, not $CANCELLED"
    downgraded interactive
    start_installed "$dir"
    stop_installed
    install "$old_setup" /S /ALLOWDOWNGRADE
    [ "$(value DisplayVersion)" = 0.9.0 ] && [ -f "$dir/old.txt" ] ||
        fail "the downgrade with /ALLOWDOWNGRADE did not install the older version"
    pass
    uninstalled empty
}

# fails_interactively SHOT PROGRAM [ARG...]: the installer, started as a user starts it, taken
# through its pages by their default buttons (Next, I Agree, Next, Install) to an install that
# fails; then Cancel on its last page, and OK on the box that says what failed, which is kept as
# the screenshot SHOT. The exit status in STATUS.
fails_interactively() {
    local shot=$1 main box _ id
    shift
    ask "Tarnvik Setup" "$@"
    main=$ASKED
    sleep 1
    xdotool windowfocus --sync "$main" key --delay 500 Return Return Return Return
    # Escape is Cancel once the install has stopped, and nothing while it runs.
    box=""
    for _ in $(seq 60); do
        for id in $(xdotool search --onlyvisible --name '^Tarnvik Setup$' 2>/dev/null); do
            [ "$id" = "$main" ] || box=$id
        done
        [ -z "$box" ] || break
        xdotool windowfocus "$main" key Escape 2>/dev/null || true
        sleep 0.5
    done
    [ -n "$box" ] || fail "no box said that the install failed"
    sleep 0.5
    import -window root "$screens/$shot.png"
    xdotool windowfocus --sync "$box" key Return
    timeout 60 tail --pid=$ASKING -f /dev/null || fail "the installer did not end at OK"
    STATUS=0
    wait $ASKING || STATUS=$?
}
# nothing_installed FOLDER: no Uninstall key, no shortcut, and no file in the folder.
nothing_installed() {
    [ -z "$(value DisplayName)" ] || fail "an Uninstall key for a failed install"
    [ ! -e "$lnk" ] || fail "a Start-menu shortcut for a failed install"
    [ -z "$(ls -A "$1" 2>/dev/null)" ] || fail "files of a failed install in $1: $(ls -A "$1")"
    pass
}

read_only_silent() {
    read_only_folder "$read_only_dir"
    trace "$work/before"
    exits $FAILED "$setup" /S "/D=$read_only"
    nothing_installed "$read_only_dir"
    trace "$work/after"
    diff "$work/before" "$work/after" || fail "the failed install left the above"
    pass
}

read_only_interactive() {
    read_only_folder "$read_only_dir"
    trace "$work/before"
    fails_interactively read-only-folder "$setup" "/D=$read_only"
    [ $STATUS = $FAILED ] || fail "the failed install exited $STATUS, not $FAILED"
    nothing_installed "$read_only_dir"
    trace "$work/after"
    diff "$work/before" "$work/after" || fail "the failed install left the above"
    pass
}

# over_earlier DIR: the earlier install in DIR is as in the snapshot "earlier", its program
# starts, and its uninstall leaves the user's folders and registry as before it.
earlier_whole() {
    snapshot "$work/failed" "$1"
    diff "$work/earlier" "$work/failed" || fail "the failed install changed the earlier install"
    pass
    start_installed "$1"
    stop_installed
    uninstalled empty
}

# The older version in the default folder; this one silently into a read-only folder elsewhere.
read_only_over_earlier_silent() {
    trace "$work/empty"
    install "$old_setup" /S
    read_only_folder "$read_only_dir"
    snapshot "$work/earlier" "$dir"
    exits $FAILED "$setup" /S "/D=$read_only"
    [ -z "$(ls -A "$read_only_dir")" ] || fail "files of the failed install in $read_only_dir"
    earlier_whole "$dir"
}

# The older version in a folder that has become read-only; this one interactively into it, the
# folder that the installer offers for an upgrade.
read_only_earlier_interactive() {
    trace "$work/empty"
    install "$old_setup" /S "/D=$tools"
    read_only_folder "$tools_dir"
    snapshot "$work/earlier" "$tools_dir"
    fails_interactively read-only-earlier "$setup"
    [ $STATUS = $FAILED ] || fail "the failed upgrade exited $STATUS, not $FAILED"
    writable_folders
    earlier_whole "$tools_dir"
}

# A disk that fills as this version's files are written over the older version's: the upgrade
# fails before the older install changes. A small file system of its own holds both, which only
# root may mount; for another user the scenario says so and checks nothing.
full_disk_under_earlier() {
    if [ "$(id -u)" != 0 ]; then
        echo "installer: full disk: only root may mount the small file system; not checked"
        return 0
    fi
    mkdir -p "$small_disk"
    mount -t tmpfs -o size=20M tarnvik-test "$small_disk" || fail "no small file system"
    ln -s "$small_disk" "$WINEPREFIX/drive_c/Small"
    trace "$work/empty"
    install "$old_setup" /S "/D=$small"
    snapshot "$work/earlier" "$small_disk/Tarnvik"
    exits $FAILED "$setup" /S
    earlier_whole "$small_disk/Tarnvik"
}

# An earlier install whose uninstaller fails (one that exits 1 stands in for it): the upgrade stops
# before it moves any file, and the earlier install is as it was.
earlier_uninstaller_fails() {
    install "$old_setup" /S
    cp "$WINEPREFIX/drive_c/windows/system32/reg.exe" "$dir/Uninstall.exe"
    snapshot "$work/earlier" "$dir"
    exits $FAILED "$setup" /S
    snapshot "$work/failed" "$dir"
    diff "$work/earlier" "$work/failed" || fail "the failed upgrade changed the earlier install"
    pass
}

# A Start menu that cannot be written fails the install once its files are in place, which it
# takes away again, with the folder that it made.
start_menu_read_only() {
    read_only_folder "$start_menu"
    trace "$work/before"
    exits $FAILED "$setup" /S
    writable_folders
    nothing_installed "$dir"
    [ ! -e "$dir" ] || fail "the failed install left $dir"
    trace "$work/after"
    diff "$work/before" "$work/after" || fail "the failed install left the above"
    pass
}

# reset: no program of the prefix runs, and the user's folders, the registry and drive C are as
# they were before the first scenario, whatever a scenario left.
reset() {
    "$wine_server" -k 2>/dev/null || true
    settle
    writable_folders
    unmount_small_disk
    rm -rf "${WINEPREFIX:?}/drive_c/users" "$WINEPREFIX/drive_c/Tools" "$read_only_dir" "${HOME:?}"
    cp -a "$work/clean/users" "$WINEPREFIX/drive_c/users"
    cp "$work/clean/"*.reg "$WINEPREFIX/"
    mkdir "$HOME"
}
# scenario NAME FUNCTION: runs the scenario, unless others were asked for, in a shell of its own
# that reports its checks, then resets the prefix.
scenarios=0
failures=()
scenario() {
    local status=0 start=$SECONDS
    if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qxF -- "$1"; then return 0; fi
    scenarios=$((scenarios + 1))
    set +e
    (
        set -e
        count_checks "installer: $1"
        "$2"
        all_passed
    )
    status=$?
    set -e
    [ $status = 0 ] || failures+=("$1")
    reset
    echo "installer: $1: $((SECONDS - start)) s"
}

# What reset restores, with the registry written out by a server that has ended.
settle
mkdir "$work/clean"
cp -a "$WINEPREFIX/drive_c/users" "$work/clean/users"
cp "$WINEPREFIX/"*.reg "$work/clean/"
scenario "installer resources" setup_resources
scenario "silent install" silent_install
scenario "installed program runs" installed_program_runs
scenario "same version again" same_version_again
scenario "uninstaller cancelled" uninstaller_cancelled
scenario "silent uninstall" silent_uninstall
scenario "upgrade in place" upgrade_in_place
scenario "refusals while running" refusals_while_running
scenario "downgrades" downgrades
scenario "read-only folder, silent" read_only_silent
scenario "read-only folder, interactive" read_only_interactive
scenario "read-only folder over an earlier install, silent" read_only_over_earlier_silent
scenario "read-only folder of an earlier install, interactive" read_only_earlier_interactive
scenario "full disk under an earlier install, silent" full_disk_under_earlier
scenario "earlier uninstaller fails, silent" earlier_uninstaller_fails
scenario "read-only Start menu, silent" start_menu_read_only

[ $scenarios -gt 0 ] || fail "no scenario named ${only[*]}"
echo "installer: the failure boxes are in $screens"
echo "installer: $((scenarios - ${#failures[@]})) scenarios passed, ${#failures[@]} failed"
if [ ${#failures[@]} -gt 0 ]; then
    printf 'installer: failed: "%s"\n' "${failures[@]}"
    exit 1
fi
