#!/usr/bin/env bash
# Writes the source tarball of the last commit, tarnvik-VERSION.tar.gz, into OUT (build/release
# unless told) and prints its path: a git archive of the commit under tarnvik-VERSION/, with
# .tarball-version beside its files, which holds the versions that git gives the commit and the
# commit's date, so that a build from the tarball alone finds both. The same commit gives the
# same bytes: git dates every entry from the commit, and gzip stores no name or time.
# Usage: scripts/tarball.sh [OUT]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
out=$(realpath -m "${1:-build/release}")
make_scratch
cmake -DSOURCE=. -P cmake/version.cmake >"$SCRATCH/.tarball-version"
version=$(sed -n 's/^version=//p' "$SCRATCH/.tarball-version")
name=tarnvik-$version
mkdir -p "$out"
# The prefix comes first, since --add-file takes the one given before it. The files are
# readable by all and writable by their owner alone, as in a clone (git's own default, 664,
# reached the package through a file that CMake writes with its source's mode at install time).
git -c tar.umask=0022 archive --format=tar --prefix="$name/" \
    --add-file="$SCRATCH/.tarball-version" HEAD | gzip -9n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz"
