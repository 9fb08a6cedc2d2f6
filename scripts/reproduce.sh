#!/usr/bin/env bash
# Builds the last commit again from a fresh clone at a path of another length, with another
# umask, time zone, locale and home folder, and compares the release files of both
# (scripts/release.sh --snapshot: the source tarball, the Debian package, the Windows zip and
# installer, the winget manifest and SHA256SUMS), which this tree, after CI's earlier stages,
# only packs again; meanwhile it builds the .deb from the tarball alone, without git, and
# compares that too. A difference fails it with the names of the files that differ and
# diffoscope's report of them. Both take the Windows Qt from the cache of scripts/qt-windows.sh
# (built first if it is not there), whose own paths are fixed names.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
say() { echo "reproduce: $*"; }
install_missing diffoscope-minimal
qt=$(bash scripts/qt-windows.sh | tail -n 1)
commit=$(git rev-parse HEAD)
make_scratch
work=$SCRATCH
start=$SECONDS

# This tree's release files: where an earlier stage has built them, only packed again.
say "packing this tree's release files"
bash scripts/release.sh --snapshot "$work/first" >"$work/first.log" 2>&1 ||
    { tail -n 30 "$work/first.log"; exit 1; }

clone="$work/a/fresh/clone/of/tarnvik"
say "building $commit again in $clone (umask 077, TZ=Pacific/Kiritimati, LC_ALL=C)"
# HEAD is fetched with its history, from which the version counts; a detached checkout offers
# it too.
git init -q "$clone"
git -C "$clone" fetch -q "$PWD" HEAD
git -C "$clone" checkout -q FETCH_HEAD
mkdir -p "$work/home"
(
    cd "$clone"
    umask 077
    # The date comes from the clone's own commit, and the Qt from the one cache.
    env -u SOURCE_DATE_EPOCH -u XDG_CACHE_HOME TZ=Pacific/Kiritimati LC_ALL=C HOME="$work/home" \
        TARNVIK_QT_CACHE="$(dirname "$(dirname "$qt")")" \
        bash scripts/release.sh --snapshot "$work/second" >"$work/second.log" 2>&1 ||
        { tail -n 30 "$work/second.log"; exit 1; }
) &
second=$!
END_ON_EXIT+=" $second"
# Meanwhile the .deb of the tarball alone, which has no history and dates it from the file it
# carries: the same bytes as this tree's.
tarball=$(ls "$work"/first/tarnvik-*.tar.gz)
mkdir "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked"
say "building the .deb of $(basename "$tarball") alone"
(cd "$work/unpacked/$(basename "$tarball" .tar.gz)" && env -u SOURCE_DATE_EPOCH bash scripts/deb.sh) \
    >"$work/unpacked.log" 2>&1 || { tail -n 30 "$work/unpacked.log"; exit 1; }
wait "$second"
from_tarball=$(ls "$work"/unpacked/*/build/package/tarnvik_*.deb)
if ! cmp -s "$from_tarball" "$work/first/$(basename "$from_tarball")"; then
    say "DIFFERS: $(basename "$from_tarball") built from the tarball alone"
    diffoscope --text - --max-text-report-size 300000 "$work/first/$(basename "$from_tarball")" \
        "$from_tarball" || true
    exit 1
fi
say "same:    $(basename "$from_tarball") built from the tarball alone"

listing() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
names=$(listing "$work/first")
if [ "$names" != "$(listing "$work/second")" ]; then
    say "the two clones made other files:"
    diff <(echo "$names") <(listing "$work/second") || true
    exit 1
fi
differing=()
for name in $names; do
    if cmp -s "$work/first/$name" "$work/second/$name"; then
        say "same:    $(sha256sum "$work/first/$name" | cut -d' ' -f1)  $name"
    else
        differing+=("$name")
        say "DIFFERS: $name"
    fi
done
say "the second build took $((SECONDS - start)) s"
if [ ${#differing[@]} -gt 0 ]; then
    for name in "${differing[@]}"; do
        # Disassembled programs make megabytes of report; the first of them tell where it starts.
        diffoscope --text - --max-text-report-size 300000 "$work/first/$name" "$work/second/$name" ||
            true
    done
    say "this tree and the fresh clone differ in: ${differing[*]}"
    exit 1
fi
say "the release files are the same bytes from this tree and a fresh clone"
