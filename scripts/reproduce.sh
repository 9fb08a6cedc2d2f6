#!/usr/bin/env bash
# Builds the last commit again from a fresh clone at a path of another length, with another
# umask, time zone, locale and home folder, and compares what is published with what this tree
# builds (which, after CI's earlier stages, is only packed again): the
# Debian package (scripts/deb.sh), the Windows zip and the installer (scripts/windows.sh
# --outputs-only). A difference fails it with the names of the files that differ and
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

# This tree's outputs: where an earlier stage has built them, only packed again.
mkdir -p "$work/first" "$work/second"
say "packing this tree's outputs"
bash scripts/deb.sh >"$work/first.log" 2>&1 || { tail -n 30 "$work/first.log"; exit 1; }
bash scripts/windows.sh --outputs-only >>"$work/first.log" 2>&1 ||
    { tail -n 30 "$work/first.log"; exit 1; }
cp build/package/tarnvik_*.deb "$(windows_zip build/windows)" "$(windows_installer build/windows)" \
    "$work/first/"

clone="$work/a/fresh/clone/of/tarnvik"
say "building $commit again in $clone (umask 077, TZ=Pacific/Kiritimati, LC_ALL=C)"
# HEAD itself is fetched, which a detached or shallow checkout (as CI's may be) also offers.
git init -q "$clone"
git -C "$clone" fetch -q --depth 1 "$PWD" HEAD
git -C "$clone" checkout -q FETCH_HEAD
mkdir -p "$work/home"
(
    cd "$clone"
    umask 077
    # The date comes from the clone's own commit, and the Qt from the one cache.
    env -u SOURCE_DATE_EPOCH -u XDG_CACHE_HOME TZ=Pacific/Kiritimati LC_ALL=C HOME="$work/home" \
        TARNVIK_QT_CACHE="$(dirname "$(dirname "$qt")")" bash -c '
        bash scripts/deb.sh && bash scripts/windows.sh --outputs-only' >"$work/second.log" 2>&1 ||
        { tail -n 30 "$work/second.log"; exit 1; }
    cp build/package/tarnvik_*.deb "$(windows_zip build/windows)" \
        "$(windows_installer build/windows)" "$work/second/"
)

differing=()
for file in "$work"/first/*; do
    name=$(basename "$file")
    if cmp -s "$file" "$work/second/$name"; then
        say "same:    $(sha256sum "$file" | cut -d' ' -f1)  $name"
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
say "the .deb, the zip and the installer are the same bytes from this tree and a fresh clone"
