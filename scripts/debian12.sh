# Sourced after lib.sh and its enter_tree: a Debian 12 (bookworm) root, made once by the
# machinery of scripts/roots.sh and kept unchanged, in which packages are installed that this
# machine must not get: the published .deb and its upgrade from an earlier one, and the packager's
# build. DEBIAN12_ROOT is its folder; debian12_root makes it where missing; in_debian12
# COMMAND... runs the command in a throwaway layer over it, from the current folder, with the
# clone, the current folder and /tmp at their own paths.
source "$TARNVIK_TOP/scripts/roots.sh"

debian12_packages=(
    # The package's own dependencies, so that it installs without the network.
    libqt6widgets6 qt6-qpa-plugins fonts-crosextra-carlito fonts-dejavu-core
    # CTest, which runs the package test, and what that test and the packager's tests start.
    cmake xvfb xdotool appstream desktop-file-utils
)
debian12_clone=$PWD
debian12_options=(--variant=apt)
DEBIAN12_ROOT=$(root_folder debian12-root bookworm "${debian12_options[@]}" \
    "${debian12_packages[@]}" "$DEBIAN_MIRROR" "$DEBIAN_SECURITY")

debian12_root() {
    make_root "$DEBIAN12_ROOT" bookworm "${debian12_options[@]}" --include="$(
        IFS=,
        echo "${debian12_packages[*]}"
    )"
}

in_debian12() {
    debian12_root || return 1
    in_root "$DEBIAN12_ROOT" --bind "$debian12_clone" --bind "$PWD" --bind /tmp -- "$@"
}
