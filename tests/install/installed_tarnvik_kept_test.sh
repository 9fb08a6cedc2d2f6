#!/usr/bin/env bash
# The package test where a tarnvik package is installed already: it must skip before it packs,
# installs or removes anything. dpkg-query, id and the tools that would change the system are
# stand-ins that report such a system and record any call.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
make_scratch
stubs="$SCRATCH/stubs"
mkdir "$stubs" "$SCRATCH/build"
printf '#!/bin/sh\necho "install ok installed"\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$stubs/id"
for tool in apt apt-get dpkg cpack; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$SCRATCH" >"$stubs/$tool"
done
chmod +x "$stubs"/*

status=0
output=$(PATH="$stubs:$PATH" bash "$(dirname "$0")/debian_package_test.sh" "$SCRATCH/build" 2>&1) ||
    status=$?
if [ "$status" -ne 77 ] || [ -e "$SCRATCH/called" ]; then
    echo "the package test exited $status beside an installed tarnvik: $output"
    [ -e "$SCRATCH/called" ] && cat "$SCRATCH/called"
    exit 1
fi
echo "skipped as it should: $output"
