#!/usr/bin/env bash
# The hardening of cmake/hardening.cmake under the flags that a distribution gives: a small
# program built with it and a table of CXXFLAGS and LDFLAGS. What the flags choose stays, at its
# level and with no warning of a redefinition; what they leave out is added.
# Usage: tests/install/hardening_test.sh SOURCE_DIR CMAKE GENERATOR CXX_COMPILER
set -euo pipefail
source_dir=$1 cmake=$2 generator=$3 compiler=$4
source "$source_dir/scripts/lib.sh"
make_scratch
count_checks hardening
cat >"$SCRATCH/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(probe CXX)
include($source_dir/cmake/hardening.cmake)
add_executable(probe probe.cpp)
CMAKE
cat >"$SCRATCH/probe.cpp" <<'CPP'
#include <cstdio>
int main()
{
#ifdef _FORTIFY_SOURCE
    std::printf("%d\n", _FORTIFY_SOURCE);
#else
    std::puts("none");
#endif
}
CPP

# name|CXXFLAGS|LDFLAGS|the level of _FORTIFY_SOURCE|-fstack-protector-strong on the compile
# line|bound at start
cases=(
    "no flags given|||2|1|yes"
    "a level of its own|-O2 -D_FORTIFY_SOURCE=3||3|1|yes"
    "Debian's own flags|-g -O2 -fstack-protector-strong -Wdate-time -D_FORTIFY_SOURCE=2|-Wl,-z,relro|2|1|yes"
    "choices of their own, in other spellings|-fstack-protector-all -Wp,-D_FORTIFY_SOURCE=3|-Wl,-z,relro,-z,lazy|3|0|no"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name cxxflags ldflags level strong now <<<"$row"
    build="$SCRATCH/build-$CHECKS_PASSED"
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags "$cmake" -S "$SCRATCH" -B "$build" -G "$generator" \
        -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
        fail "$name: the probe does not configure"
    output=$("$cmake" --build "$build" --verbose 2>&1) ||
        fail "$name: the probe does not build: $output"
    if grep -q redefined <<<"$output"; then
        fail "$name: a flag is given twice: $(grep -A1 redefined <<<"$output")"
    fi
    seen=$("$build/probe")
    [ "$seen" = "$level" ] || fail "$name: _FORTIFY_SOURCE is $seen, not $level"
    times=$(grep -- ' -c .*probe\.cpp' <<<"$output" | grep -o -- '-fstack-protector-strong' |
        wc -l || true)
    [ "$times" = "$strong" ] ||
        fail "$name: -fstack-protector-strong is given $times times, not $strong"
    dynamic=$(readelf -d "$build/probe")
    bound=no
    grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" && bound=yes
    [ "$bound" = "$now" ] || fail "$name: bound at start: $bound, not $now"
    readelf -l "$build/probe" | grep -q GNU_RELRO || fail "$name: no read-only relocations"
    pass
done
all_passed
