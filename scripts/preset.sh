# Sourced by the scripts after their `set -euo pipefail`: moves to the top of the tree and offers
# install_missing [PACKAGE...] (the Debian packages of setup.sh and these, where missing),
# build_preset PRESET [PACKAGE...] (the same, then configure and build the CMake preset),
# reproducible_cpack (below) and as_root COMMAND... (the command as root, through sudo unless it
# is root already). Builds and test runs use TARNVIK_JOBS jobs, one a processor unless it is set.
# Whatever they make is dated from the last commit (SOURCE_DATE_EPOCH, unless it is set), so that
# a build of the same commit gives the same bytes.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
TARNVIK_JOBS="${TARNVIK_JOBS:-$(nproc)}"
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_missing() {
    bash scripts/setup.sh "$@"
}

# reproducible_cpack ARGS...: cpack as the published packages are packed, the same whatever
# the caller's umask and time zone: every file readable by all, the zip's times (which it stores
# as local times) in UTC.
reproducible_cpack() {
    (umask 022 && TZ=UTC cpack "$@")
}

build_preset() {
    local preset="$1"
    shift
    install_missing "$@"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$TARNVIK_JOBS"
}
