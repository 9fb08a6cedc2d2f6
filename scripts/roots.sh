# Sourced after lib.sh and its enter_tree: Debian roots, each made once with mmdebstrap into the
# cache folder outside the clone and kept unchanged, and commands run in throwaway layers over
# them. Making a root and entering it need root rights (mmdebstrap, mount and chroot), as the
# rest of the set-up does. TARNVIK_QT_CACHE overrides the cache's parent folder, as for
# scripts/qt-windows.sh.
# root_folder NAME WORD... prints the folder of the root NAME made by the WORDs (its release,
# options, packages and archives), so that another recipe makes another root; make_root FOLDER
# RELEASE OPTION... makes it with mmdebstrap's OPTIONs and the release's main, updates and
# security archives, where it is not complete; in_root FOLDER [--no-network] [--bind PATH]... --
# COMMAND... runs the command as root in a throwaway layer over the root, from the current
# folder, with each PATH at its own path, so that nothing a command writes elsewhere stays.

DEBIAN_MIRROR=http://deb.debian.org/debian
DEBIAN_SECURITY=http://deb.debian.org/debian-security
roots_cache="${TARNVIK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnvik}"

root_folder() {
    local name=$1
    shift
    echo "$roots_cache/$name-$(printf '%s\n' "$@" | sha256sum | cut -c1-12)"
}

make_root() {
    local folder=$1 release=$2
    shift 2
    [ -e "$folder/.complete" ] && return 0
    mkdir -p "$roots_cache"
    # Stages that start at once wait for the one that makes the root, then use it.
    local lock
    exec {lock}>"$folder.lock"
    flock "$lock"
    if [ -e "$folder/.complete" ]; then
        exec {lock}>&-
        return 0
    fi
    install_missing mmdebstrap >&2
    echo "roots: making $folder ($release)" >&2
    # Made beside its place and moved there whole, so that a failed run leaves nothing in use.
    local partial="$folder.partial" status=0
    as_root rm -rf "$partial"
    as_root mmdebstrap "$@" "$release" "$partial" \
        "deb $DEBIAN_MIRROR $release main" "deb-src $DEBIAN_MIRROR $release main" \
        "deb $DEBIAN_MIRROR $release-updates main" "deb-src $DEBIAN_MIRROR $release-updates main" \
        "deb $DEBIAN_SECURITY $release-security main" \
        "deb-src $DEBIAN_SECURITY $release-security main" >&2 || status=$?
    if [ $status -ne 0 ]; then
        as_root rm -rf "$partial"
        echo "roots: could not make $folder: the archive lacks a package that it names" \
            "(see mmdebstrap's report above)" >&2
    else
        as_root touch "$partial/.complete"
        as_root mv "$partial" "$folder"
    fi
    exec {lock}>&-
    return $status
}

in_root() {
    local root=$1 network=() binds=()
    shift
    while [ "$1" != -- ]; do
        case $1 in
        --no-network) network=(--net) ;;
        --bind) binds+=("$2") && shift ;;
        *) echo "in_root: unknown option $1" >&2 && return 2 ;;
        esac
        shift
    done
    shift
    local layer status=0
    layer=$(mktemp -d)
    # The mounts belong to a mount namespace of the command's own and go with it; without the
    # network, the command has a network namespace of its own with only a loopback, down.
    as_root unshare --mount --propagation private "${network[@]}" bash -c '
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
    ' in_root "$root" "$layer" "$PWD" "${binds[@]}" -- "$@" || status=$?
    as_root rm -rf "$layer"
    return $status
}
