#!/usr/bin/env bash
# The release command, in a throwaway repository that holds the tree SOURCE's own release files,
# stops with its message and makes nothing (no release folder, no build) on a tree with a
# changed or an untracked file, on a version without a release entry in the metainfo, and at a
# commit after the release unless told it is a snapshot.
# Usage: tests/packaging/release_refusals_test.sh SOURCE
set -euo pipefail
source="$(realpath "$1")"
source "$source/scripts/lib.sh"
command -v git >/dev/null || { echo "skipped: no git"; exit 77; }
make_scratch
work=$SCRATCH
count_checks "release refusals"

repo=$work/repo
metainfo=packaging/org.tarnvik.Tarnvik.metainfo.xml
git init -q -b main "$repo"
for file in CMakeLists.txt cmake/version.cmake scripts/lib.sh scripts/release.sh \
    scripts/tarball.sh "$metainfo"; do
    mkdir -p "$(dirname "$repo/$file")"
    cp "$source/$file" "$repo/$file"
done
printf '/build*/\n' >"$repo/.gitignore"
git -C "$repo" add -A
git -C "$repo" -c user.name=Tests -c user.email=tests@tarnvik.org commit -q -m release
commit() { git -C "$repo" -c user.name=Tests -c user.email=tests@tarnvik.org commit -q "$@"; }

# refused WHY MESSAGE [ARG...]: the command, with the ARGs, fails and says MESSAGE, and leaves
# the tree as it was.
refused() {
    local why=$1 message=$2
    shift 2
    if (cd "$repo" && bash scripts/release.sh "$@") >"$work/out" 2>&1; then
        fail "$why: the release went ahead"
    fi
    grep -qF "$message" "$work/out" || fail "$why: no '$message' in: $(cat "$work/out")"
    grep -qF "nothing was made" "$work/out" || fail "$why: no 'nothing was made' in: $(cat "$work/out")"
    [ ! -e "$repo/build" ] || fail "$why: it made $(cd "$repo" && find build | head -n 5)"
    pass
}

echo "# a change" >>"$repo/CMakeLists.txt"
refused "a changed file" "uncommitted changes"
git -C "$repo" checkout -q -- CMakeLists.txt
touch "$repo/new.cpp"
refused "an untracked file" "uncommitted changes"
rm "$repo/new.cpp"

sed -i 's/^project(tarnvik VERSION [0-9.]*/project(tarnvik VERSION 99.0.0/' "$repo/CMakeLists.txt"
commit -a -m "99.0.0 without its entry"
refused "a version without its entry" "has no release entry for 99.0.0"
sed -i 's|^\(  *\)</releases>|\1  <release version="99.0.0" date="2099-01-01">\n\1  </release>\n\1</releases>|' \
    "$repo/$metainfo"
commit -a --amend -q -m "99.0.0 with an entry that is not the newest"
refused "an entry that is not the newest" "has no release entry for 99.0.0"

git -C "$repo" reset -q --hard HEAD~1
echo "# a fix" >>"$repo/CMakeLists.txt"
commit -a -m "a fix"
refused "a commit after the release" "after the release"
all_passed
