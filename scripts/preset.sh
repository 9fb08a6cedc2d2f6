# Sourced by the scripts after their `set -euo pipefail`: moves to the top of the tree and offers
# install_missing [PACKAGE...] (the Debian packages of setup.sh and these, where missing) and
# build_preset PRESET [PACKAGE...] (the same, then configure and build the CMake preset). Builds
# and test runs use TARNVIK_JOBS jobs, one a processor unless it is set.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
TARNVIK_JOBS="${TARNVIK_JOBS:-$(nproc)}"

install_missing() {
    TARNVIK_EXTRA_PACKAGES="$*" bash scripts/setup.sh
}

build_preset() {
    local preset="$1"
    shift
    install_missing "$@"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$TARNVIK_JOBS"
}
