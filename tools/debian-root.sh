# A minimal Debian 12 system in a folder, for checks that need a machine with
# nothing installed. Source this file (bash) and call, as root:
#   debian_root_create DIR     debootstrap --variant=minbase bookworm into DIR from
#                              the machine's own Debian mirror, then mount what
#                              programs inside need (proc, sys, dev, dev/pts, dev/shm)
#   debian_root_run DIR CMD... run a command inside (chroot, as root, in /root)
#   debian_root_remove DIR     end what still runs inside, unmount, delete DIR
# KX_DEBIAN_MIRROR overrides the mirror found in the apt sources.

# The first Debian mirror that the apt sources of this machine list for
# bookworm (deb822 .sources files or the one-line sources.list format).
debian_root_mirror() {
    if [ -n "${KX_DEBIAN_MIRROR:-}" ]; then
        echo "$KX_DEBIAN_MIRROR"
        return
    fi
    local file mirror
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822: stanzas separated by blank lines; take URIs of a stanza with
        # Types: deb and the suite bookworm.
        mirror=$(awk '
            BEGIN { RS = ""; FS = "\n" }
            {
                uri = ""; deb = 0; suite = 0
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:.*(^|[ \t])deb([ \t]|$)/) deb = 1
                    if ($i ~ /^Suites:.*(^|[ \t])bookworm([ \t]|$)/) suite = 1
                    if ($i ~ /^URIs:/) { split($i, w, /[ \t]+/); uri = w[2] }
                }
                if (deb && suite && uri != "") { print uri; exit }
            }' "$file")
        [ -n "$mirror" ] && { echo "$mirror"; return; }
    done
    if [ -f /etc/apt/sources.list ]; then
        mirror=$(awk '$1 == "deb" {
                          for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) break
                          if ($(i + 1) == "bookworm") { print $i; exit }
                      }' /etc/apt/sources.list)
        [ -n "$mirror" ] && { echo "$mirror"; return; }
    fi
    echo "debian-root: no Debian bookworm mirror in /etc/apt/sources.list(.d); set KX_DEBIAN_MIRROR" >&2
    return 1
}

# Installs debootstrap when it is missing; fails when it cannot.
debian_root_tools() {
    command -v debootstrap >/dev/null && return 0
    echo "debian-root: installing debootstrap"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
}

debian_root_create() {
    local dir=$1 mirror
    mirror=$(debian_root_mirror) || return 1
    debian_root_tools || return 1
    echo "debian-root: debootstrap --variant=minbase bookworm from $mirror into $dir"
    debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.debootstrap.log" 2>&1 || {
        tail -n 20 "$dir.debootstrap.log" >&2
        return 1
    }
    rm -f "$dir.debootstrap.log"
    # The system's / (mktemp makes it 0700): its own users must enter it.
    chmod 755 "$dir"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    # Services must not start inside.
    printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
    chmod +x "$dir/usr/sbin/policy-rc.d"
    mount -t proc proc "$dir/proc" &&
        mount -t sysfs sys "$dir/sys" &&
        mount --bind /dev "$dir/dev" &&
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts" &&
        mount -t tmpfs -o mode=1777 shm "$dir/dev/shm"
}

debian_root_run() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c 'cd /root && exec "$@"' bash "$@"
}

# The processes whose root directory lies in DIR.
debian_root_processes() {
    local dir proc root
    dir=$(realpath "$1")
    for proc in /proc/[0-9]*; do
        root=$(readlink "$proc/root" 2>/dev/null) || continue
        case "$root" in "$dir" | "$dir"/*) echo "${proc#/proc/}" ;; esac
    done
}

debian_root_remove() {
    local dir=$1 pids mountpoint
    [ -d "$dir" ] || return 0
    pids=$(debian_root_processes "$dir")
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null
        sleep 1
        pids=$(debian_root_processes "$dir")
        [ -n "$pids" ] && kill -9 $pids 2>/dev/null
    fi
    # Deepest mount points first.
    for mountpoint in $(awk -v d="$(realpath "$dir")" '$2 == d || index($2, d "/") == 1 { print $2 }' \
        /proc/self/mounts | sort -r); do
        umount "$mountpoint" 2>/dev/null || umount -l "$mountpoint"
    done
    if awk -v d="$(realpath "$dir")" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' \
        /proc/self/mounts; then
        echo "debian-root: $dir still has mounts; not deleting it" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
    rm -f "$dir.debootstrap.log"
}
