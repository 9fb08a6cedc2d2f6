#!/usr/bin/env bash
# The package test where it must not install: on a system that is not a throwaway root, and in
# one where a tarnvik package is installed already. Each time it must skip before it packs,
# installs or removes anything. dpkg-query, id and the tools that would change the system are
# stand-ins that report such a system, run as root, and record any call.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
make_scratch
stubs="$SCRATCH/stubs"
mkdir "$stubs" "$SCRATCH/build"
printf '#!/bin/sh\necho "$STUB_TARNVIK_STATUS"\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$stubs/id"
for tool in apt apt-get dpkg cpack; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$SCRATCH" >"$stubs/$tool"
done
chmod +x "$stubs"/*

# case|TARNVIK_THROWAWAY_ROOT|the status that dpkg-query gives of tarnvik
cases=(
    "on a system that is no throwaway root||"
    "beside an installed tarnvik|1|install ok installed"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name throwaway status <<<"$row"
    result=0
    output=$(env -u TARNVIK_THROWAWAY_ROOT ${throwaway:+TARNVIK_THROWAWAY_ROOT=$throwaway} \
        STUB_TARNVIK_STATUS="$status" PATH="$stubs:$PATH" \
        bash "$(dirname "$0")/debian_package_test.sh" "$SCRATCH/build" 2>&1) || result=$?
    if [ "$result" -ne 77 ] || [ -e "$SCRATCH/called" ]; then
        echo "$name: the package test exited $result: $output"
        [ -e "$SCRATCH/called" ] && cat "$SCRATCH/called"
        exit 1
    fi
    echo "$name: skipped as it should: $output"
done
