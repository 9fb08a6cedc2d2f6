#!/usr/bin/env bash
# The versions that cmake/version.cmake gives, in a throwaway history of releases, commits, a
# merge and a line edited without a new version: each build sorts after the one before it in
# dpkg's order and in Windows' four fields (which the installer and winget compare); a tarball
# takes the versions it carries, even inside another work tree; a shallow clone that lacks the
# release's commit stops, one that has it gives the full clone's version; a build tree configures
# again when HEAD moves. Then the same order for the last commits of the tree SOURCE.
# Usage: tests/packaging/version_order_test.sh SOURCE
set -euo pipefail
source="$(realpath "$1")"
source "$source/scripts/lib.sh"
command -v git >/dev/null && command -v dpkg >/dev/null || { echo "skipped: no git or dpkg"; exit 77; }
# The throwaway repositories' versions are git's alone, not those handed to a build root.
unset TARNVIK_VERSION_FILE
make_scratch
work=$SCRATCH
count_checks versions

repo=$work/repo
git init -q -b main "$repo"
mkdir "$repo/cmake"
cp "$source/cmake/version.cmake" "$repo/cmake/"
git -C "$repo" config user.email tests@tarnvik.org
git -C "$repo" config user.name Tests
tick=1798900000
commit() {
    tick=$((tick + 3600))
    GIT_AUTHOR_DATE="@$tick +0000" GIT_COMMITTER_DATE="@$tick +0000" \
        git -C "$repo" commit -q --allow-empty -m "$1" "${@:2}"
}
# set_project LINE: the project() line, after "project(tarnvik VERSION ".
set_project() {
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(tarnvik VERSION %s\n' "$1" \
        >"$repo/CMakeLists.txt"
    git -C "$repo" add -A
}
# field NAME [DIR [COMMIT]]: the field of the versions of DIR (the repository) at COMMIT (HEAD).
field() {
    cmake -DSOURCE="${2:-$repo}" -DCOMMIT="${3:-HEAD}" -P "$repo/cmake/version.cmake" |
        sed -n "s/^$1=//p"
}
# windows_older A B: A's fields, then B's, compared as numbers, a missing one as 0.
windows_older() {
    local a b i
    IFS=. read -r -a a <<<"$1"
    IFS=. read -r -a b <<<"$2"
    for i in 0 1 2 3; do
        [ "${a[i]:-0}" -lt "${b[i]:-0}" ] && return 0
        [ "${a[i]:-0}" -gt "${b[i]:-0}" ] && return 1
    done
    return 1
}
before=""
before_windows=""
# expect NAME VERSION WINDOWS: HEAD's versions are these, and sort after the ones before.
expect() {
    local version windows four
    version=$(field version)
    windows=$(field windows)
    four=$(field version4)
    [ "$version $windows" = "$2 $3" ] || fail "$1: $version and $windows, not $2 and $3"
    [ "$four" = "$3" ] || [ "$four" = "$3.0" ] || fail "$1: four fields $four for $3"
    if [ -n "$before" ]; then
        dpkg --compare-versions "$before" lt "$version" ||
            fail "$1: dpkg puts $version before $before"
        windows_older "$before_windows" "$windows" ||
            fail "$1: Windows puts $windows before $before_windows"
    fi
    before=$version
    before_windows=$windows
    pass
}
hash() { git -C "$repo" rev-parse HEAD | cut -c1-7; }
day() { TZ=UTC date -d "@$tick" +%Y%m%d; }

set_project "1.0.0)"
commit "release 1.0.0"
expect "the release" 1.0.0 1.0.0
commit "a fix"
expect "a commit after it" "1.0.0+git1.$(day).$(hash)" 1.0.0.1
git -C "$repo" checkout -q -b side
commit "side work"
commit "more side work"
expect "a branch" "1.0.0+git3.$(day).$(hash)" 1.0.0.3
side=$before
side_windows=$before_windows
git -C "$repo" checkout -q main
before=""
commit "main work"
expect "main beside the branch" "1.0.0+git2.$(day).$(hash)" 1.0.0.2
tick=$((tick + 3600))
GIT_COMMITTER_DATE="@$tick +0000" git -C "$repo" merge -q --no-ff -m merge side
expect "a merge, after main" "1.0.0+git5.$(day).$(hash)" 1.0.0.5
before=$side
before_windows=$side_windows
expect "a merge, after the branch" "1.0.0+git5.$(day).$(hash)" 1.0.0.5
set_project "1.0.0 LANGUAGES NONE)"
commit "the project line edited, the version kept"
expect "an edited line" "1.0.0+git6.$(day).$(hash)" 1.0.0.6
set_project "1.0.1 LANGUAGES NONE)"
commit "release 1.0.1"
expect "the next release" 1.0.1 1.0.1
commit "a fix"
expect "a commit after the next release" "1.0.1+git1.$(day).$(hash)" 1.0.1.1
set_project "1.0.10 LANGUAGES NONE)"
commit "release 1.0.10"
commit "a fix"
expect "1.0.10, whose line holds 1.0.1's" "1.0.10+git1.$(day).$(hash)" 1.0.10.1
for pair in "1.0.0 1.0.1" "1.0.1 1.0.1+git1.20270101.0000000" "1.0.1+git9.20270101.fffffff 1.0.1+git10.20261231.0000000" \
    "1.0.1+git65535.20270101.0000000 1.0.2"; do
    read -r older newer <<<"$pair"
    dpkg --compare-versions "$older" lt "$newer" || fail "dpkg puts $newer before $older"
done
pass

# A tarball: git archive with the file, unpacked inside the work tree, whose history it ignores.
cmake -DSOURCE="$repo" -P "$repo/cmake/version.cmake" >"$work/.tarball-version"
git -C "$repo" archive --prefix=unpacked/ --add-file="$work/.tarball-version" HEAD |
    tar -x -C "$repo"
[ "$(field version "$repo/unpacked")" = "$(field version)" ] ||
    fail "the tarball gave $(field version "$repo/unpacked"), not $(field version)"
rm "$repo/unpacked/.tarball-version"
[ "$(field version "$repo/unpacked" 2>/dev/null)" = 1.0.10 ] ||
    fail "a tree without history or file inside a work tree gave $(field version "$repo/unpacked")"
sed -i 's/^version=.*/version=2.0.0/' "$work/.tarball-version"
cp "$work/.tarball-version" "$repo/unpacked/"
if field version "$repo/unpacked" >/dev/null 2>"$work/error"; then
    fail "a tarball's file of another release was taken"
fi
rm -rf "$repo/unpacked"
pass

# Shallow clones: one whose oldest commit is the release's cannot tell, one beyond it can.
git clone -q --depth 2 "file://$repo" "$work/shallow"
if field version "$work/shallow" >/dev/null 2>"$work/error"; then
    fail "a shallow clone without the release's parent gave $(field version "$work/shallow")"
fi
grep -q "shallow clone" "$work/error" || fail "the shallow clone's message: $(cat "$work/error")"
git clone -q --depth 3 "file://$repo" "$work/deeper"
[ "$(field version "$work/deeper")" = "$(field version)" ] ||
    fail "a clone deep enough gave $(field version "$work/deeper")"
pass

# A build tree configures again when HEAD moves.
cat >>"$repo/CMakeLists.txt" <<'LISTS'
include(cmake/version.cmake)
file(WRITE ${PROJECT_BINARY_DIR}/version.txt ${TARNVIK_VERSION})
file(WRITE ${PROJECT_BINARY_DIR}/windows.txt "${TARNVIK_WINDOWS_VERSION} ${TARNVIK_VERSION4}")
LISTS
git -C "$repo" add -A
commit "a build"
cmake -S "$repo" -B "$work/build" >/dev/null
commit "another"
cmake --build "$work/build" >/dev/null
[ "$(cat "$work/build/version.txt")" = "$(field version)" ] ||
    fail "after a commit the build tree still has $(cat "$work/build/version.txt")"
git -C "$repo" checkout -q HEAD~1
cmake --build "$work/build" >/dev/null
[ "$(cat "$work/build/version.txt")" = "$(field version)" ] ||
    fail "after a checkout the build tree still has $(cat "$work/build/version.txt")"
# Where git cannot tell (a build root without it), the versions handed in, not those that the
# cache keeps from git's configuration before.
printf 'version=1.0.10+git99.20270101.abcdef0\nwindows=1.0.10.99\nversion4=1.0.10.99\ndate=1\n' \
    >"$work/handed"
TARNVIK_VERSION_FILE="$work/handed" cmake -DTARNVIK_GIT=/nonexistent/git "$work/build" >/dev/null
[ "$(cat "$work/build/version.txt") $(cat "$work/build/windows.txt")" = \
    "1.0.10+git99.20270101.abcdef0 1.0.10.99 1.0.10.99" ] ||
    fail "a build without git took $(cat "$work/build/version.txt") $(cat "$work/build/windows.txt")"
cmake -DTARNVIK_GIT=git "$work/build" >/dev/null
# A version line edited and not committed yet is the release being made.
sed -i 's/VERSION 1.0.10 /VERSION 1.1.0 /' "$repo/CMakeLists.txt"
cmake --build "$work/build" >/dev/null 2>&1
[ "$(cat "$work/build/version.txt")" = 1.1.0 ] ||
    fail "an uncommitted 1.1.0 gave $(cat "$work/build/version.txt")"
pass

# This tree's last commits, each after the one before it, where its history is there.
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ] &&
    [ "$(git -C "$source" rev-parse --is-shallow-repository)" = false ]; then
    before=""
    for back in 3 2 1 0; do
        git -C "$source" rev-parse -q --verify "HEAD~$back" >/dev/null || continue
        version=$(field version "$source" "HEAD~$back")
        windows=$(field windows "$source" "HEAD~$back")
        if [ -n "$before" ]; then
            dpkg --compare-versions "$before" lt "$version" ||
                fail "HEAD~$back is $version, before $before"
            windows_older "$before_windows" "$windows" ||
                fail "HEAD~$back is $windows for Windows, before $before_windows"
        fi
        before=$version
        before_windows=$windows
    done
    echo "versions: this tree's HEAD is $before"
    pass
fi
all_passed
