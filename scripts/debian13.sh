# Sourced after lib.sh and its enter_tree: a Debian 13 (trixie) root, made once by the machinery
# of scripts/roots.sh and kept unchanged, in which the Windows Qt, tarnvik.exe and its tests and
# the Linux build on Qt 6.8 are compiled. DEBIAN13_ROOT is its folder; debian13_root makes it
# where missing; in_debian13 COMMAND... runs the command in a throwaway layer over it, from the
# current folder, with the clone, the current folder, the cache folder and /tmp at their own
# paths, and with the version that git gives the clone here (the root has no git);
# windows_cpack ARGS... runs cpack there as reproducible_cpack does here.
source "$TARNVIK_TOP/scripts/roots.sh"

# The one Qt of every build made in the root: its host tools and the Windows Qt's source are of
# this Debian version exactly, whatever newer one the archive may offer.
DEBIAN13_QT=6.8.2+dfsg-9+deb13u2
DEBIAN13_MIRROR=$DEBIAN_MIRROR
DEBIAN13_SECURITY=$DEBIAN_SECURITY
# What the Windows Qt is built with: its compiler, Qt's source and signature check, and its
# host tools; scripts/qt-windows.sh names its cache by these.
debian13_build_packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev dpkg-dev debian-keyring perl
    "qt6-base-dev=$DEBIAN13_QT" "qt6-base-dev-tools=$DEBIAN13_QT" cmake ninja-build
)
debian13_packages=("${debian13_build_packages[@]}"
    # The Windows program, its tests and its zip, which is signed where asked (scripts/sign.sh).
    make googletest librsvg2-bin icoutils osslsigncode openssl
)
# What scripts/setup.sh installs for the Linux build and its tests, so that the test command
# finds it all there; its Qt packages of the root's one Qt version.
debian13_setup_packages=$(bash "$TARNVIK_TOP/scripts/setup.sh" --list)
for debian13_package in $debian13_setup_packages; do
    [[ $debian13_package == qt6-* ]] && debian13_package+="=$DEBIAN13_QT"
    [[ " ${debian13_packages[*]} " == *" $debian13_package "* ]] ||
        debian13_packages+=("$debian13_package")
done
debian13_clone=$PWD
debian13_cache=$roots_cache

# The lists stay, for the source packages.
debian13_options=(--variant=apt --skip=cleanup/apt/lists)
DEBIAN13_ROOT=$(root_folder debian13-root "${debian13_options[@]}" "${debian13_packages[@]}" \
    "$DEBIAN13_MIRROR" "$DEBIAN13_SECURITY")

debian13_root() {
    make_root "$DEBIAN13_ROOT" trixie "${debian13_options[@]}" --include="$(
        IFS=,
        echo "${debian13_packages[*]}"
    )"
}

in_debian13() {
    debian13_root || return 1
    local versions status=0
    versions=$(mktemp)
    cmake -DSOURCE="$debian13_clone" -P "$debian13_clone/cmake/version.cmake" >"$versions" ||
        { rm -f "$versions"; return 1; }
    in_root "$DEBIAN13_ROOT" --bind "$debian13_cache" --bind "$debian13_clone" --bind "$PWD" \
        --bind /tmp -- env TARNVIK_VERSION_FILE="$versions" "$@" || status=$?
    rm -f "$versions"
    return $status
}

# The Windows build tree is made by the root's CMake, whose CPack alone can pack it.
windows_cpack() {
    in_debian13 bash -c 'source "$0" && reproducible_cpack "$@"' "$TARNVIK_TOP/scripts/lib.sh" "$@"
}
