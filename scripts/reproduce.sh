#!/usr/bin/env bash
# Builds the last commit twice, from two clones at paths of different lengths, with a different
# umask, time zone, locale and home folder each, and compares the SHA-256 of what is published:
# the Debian package (scripts/deb.sh), the Windows zip and the installer (scripts/windows.sh
# --outputs-only). A difference fails it with the names of the files that differ and
# diffoscope's report of them. Both builds take the Windows Qt from the cache of
# scripts/qt-windows.sh (built first if it is not there), whose own paths are fixed names.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
source scripts/scratch.sh
source scripts/windows-outputs.sh
say() { echo "reproduce: $*"; }
install_missing diffoscope-minimal
qt=$(bash scripts/qt-windows.sh | tail -n 1)
commit=$(git rev-parse HEAD)
make_scratch
work=$SCRATCH
start=$SECONDS

# build NAME CLONE UMASK TZ LOCALE: the clone's outputs, copied into $work/NAME/.
build() {
    local name=$1 clone=$2
    say "$name: building $commit in $clone (umask $3, TZ=$4, LC_ALL=$5)"
    # HEAD itself is fetched, which a detached or shallow checkout (as CI's may be) also offers.
    git init -q "$clone"
    git -C "$clone" fetch -q --depth 1 "$PWD" HEAD
    git -C "$clone" checkout -q FETCH_HEAD
    mkdir -p "$work/home-$name" "$work/$name"
    (
        cd "$clone"
        umask "$3"
        # The date comes from the clone's own commit, and the Qt from the one cache.
        env -u SOURCE_DATE_EPOCH -u XDG_CACHE_HOME TZ="$4" LC_ALL="$5" HOME="$work/home-$name" \
            TARNVIK_QT_CACHE="$(dirname "$(dirname "$qt")")" bash -c '
            bash scripts/deb.sh && bash scripts/windows.sh --outputs-only' >"$work/$name.log" 2>&1 ||
            { tail -n 30 "$work/$name.log"; exit 1; }
        cp build/package/tarnvik_*.deb "$(windows_zip build/windows)" \
            "$(windows_installer build/windows)" "$work/$name/"
    )
}
build first "$work/a/tarnvik" 022 UTC C.UTF-8
build second "$work/second/clone/of/tarnvik" 077 Pacific/Kiritimati C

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
say "both builds took $((SECONDS - start)) s"
if [ ${#differing[@]} -gt 0 ]; then
    for name in "${differing[@]}"; do
        # Disassembled programs make megabytes of report; the first of them tell where it starts.
        diffoscope --text - --max-text-report-size 300000 "$work/first/$name" "$work/second/$name" ||
            true
    done
    say "the two builds differ in: ${differing[*]}"
    exit 1
fi
say "the .deb, the zip and the installer are the same bytes from both clones"
