# Sourced after lib.sh and its enter_tree: a Debian 13 (trixie) root, made once with mmdebstrap into the cache
# folder outside the clone and kept unchanged, in which the Windows Qt, tarnvik.exe and its tests
# and the Linux build on Qt 6.8 are compiled. Making the root and entering it need root rights
# (mmdebstrap, mount and chroot), as the rest of the set-up does.
# DEBIAN13_ROOT is its folder; debian13_root makes it where missing; in_debian13 COMMAND... runs the
# command in a throwaway layer over it, from the current folder, with the clone, the current
# folder, the cache folder and /tmp at their own paths, so that nothing a command writes
# elsewhere stays; windows_cpack ARGS... runs cpack there as reproducible_cpack does here.
# TARNVIK_QT_CACHE overrides the cache's parent folder, as for scripts/qt-windows.sh.

# The one Qt of every build made in the root: its host tools and the Windows Qt's source are of
# this Debian version exactly, whatever newer one the archive may offer.
DEBIAN13_QT=6.8.2+dfsg-9+deb13u2
DEBIAN13_MIRROR=http://deb.debian.org/debian
DEBIAN13_SECURITY=http://deb.debian.org/debian-security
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
debian13_cache="${TARNVIK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnvik}"

# The lists stay, for the source packages.
debian13_options=(--variant=apt --skip=cleanup/apt/lists)
# The root's folder is named by what makes it, so that another recipe makes another root.
DEBIAN13_ROOT="$debian13_cache/debian13-root-$(printf '%s\n' "${debian13_options[@]}" \
    "${debian13_packages[@]}" "$DEBIAN13_MIRROR" "$DEBIAN13_SECURITY" | sha256sum | cut -c1-12)"

debian13_root() {
    [ -e "$DEBIAN13_ROOT/.complete" ] && return 0
    install_missing mmdebstrap >&2
    echo "debian13: making the Debian 13 root $DEBIAN13_ROOT" >&2
    # Made beside its place and moved there whole, so that a failed run leaves nothing in use.
    local partial="$DEBIAN13_ROOT.partial"
    as_root rm -rf "$partial"
    mkdir -p "$debian13_cache"
    if ! as_root mmdebstrap "${debian13_options[@]}" --include="$(
        IFS=,
        echo "${debian13_packages[*]}"
    )" trixie "$partial" \
        "deb $DEBIAN13_MIRROR trixie main" "deb-src $DEBIAN13_MIRROR trixie main" \
        "deb $DEBIAN13_MIRROR trixie-updates main" "deb-src $DEBIAN13_MIRROR trixie-updates main" \
        "deb $DEBIAN13_SECURITY trixie-security main" \
        "deb-src $DEBIAN13_SECURITY trixie-security main" >&2; then
        as_root rm -rf "$partial"
        echo "debian13: could not make the root: the archive lacks one of" \
            "${debian13_packages[*]} (see mmdebstrap's report above)" >&2
        return 1
    fi
    as_root touch "$partial/.complete"
    as_root mv "$partial" "$DEBIAN13_ROOT"
}

in_debian13() {
    debian13_root || return 1
    local layer status=0
    layer=$(mktemp -d)
    # The mounts belong to a mount namespace of the command's own and go with it.
    as_root unshare --mount --propagation private bash -c '
        set -e
        root=$1 layer=$2 here=$3
        shift 3
        mkdir -p "$layer/upper" "$layer/work" "$layer/merged"
        mount -t overlay overlay \
            -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/merged"
        merged=$layer/merged
        mount -t proc proc "$merged/proc"
        mount --rbind /dev "$merged/dev"
        mount --rbind /sys "$merged/sys"
        touch "$merged/etc/resolv.conf"
        mount --bind /etc/resolv.conf "$merged/etc/resolv.conf"
        while [ "$1" != -- ]; do
            mkdir -p "$merged$1"
            mount --bind "$1" "$merged$1"
            shift
        done
        shift
        cd /
        exec chroot "$merged" env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
            bash -c "cd \"\$0\" && exec \"\$@\"" "$here" "$@"
    ' in_debian13 "$DEBIAN13_ROOT" "$layer" "$PWD" \
        "$debian13_cache" "$debian13_clone" "$PWD" /tmp -- "$@" || status=$?
    as_root rm -rf "$layer"
    return $status
}

# The Windows build tree is made by the root's CMake, whose CPack alone can pack it.
windows_cpack() {
    in_debian13 bash -c 'umask 022 && TZ=UTC cpack "$@"' cpack "$@"
}
