#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and its tests need, and the PACKAGEs
# named, where missing. With --list, prints its own list, one a line, and installs nothing
# (scripts/debian13.sh makes the Debian 13 root with it).
# Usage: scripts/setup.sh [--list | PACKAGE...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree

packages=(
    # git dates every build from the last commit (lib.sh).
    git cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins
    libgtest-dev
    fonts-dejavu-core fonts-crosextra-carlito
    clang-format-19
    librsvg2-bin
    xvfb xdotool appstream desktop-file-utils dpkg-dev file lintian man-db
    dbus at-spi2-core python3-pyatspi
)
if [ "${1:-}" = --list ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi
# Callers that need more (the fuzzers, the Windows build) name it.
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root apt-get update -q
# Another package manager at work (an automatic upgrade, another build's set-up) holds dpkg's
# lock for a while: apt waits for it.
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q \
    --no-install-recommends "${missing[@]}"
