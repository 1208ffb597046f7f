#!/usr/bin/env bash
# Usage: scripts/chroot_test.sh RELEASE [COMMIT]
#
# Runs ./test.sh as a new user would: in a pristine minimal Debian RELEASE
# (bookworm, trixie, ...) made with debootstrap, into which COMMIT (default
# HEAD) of this repository is cloned. The machine's own packages stay out of
# it, so a missing install step fails here. Needs root and debootstrap.
#
# Downloaded packages are kept in /var/cache/quorvane-chroot/RELEASE (override
# with QUORVANE_CHROOT_CACHE), so that a second run fetches less; the system
# itself is made anew every time and removed afterwards, unless
# QUORVANE_CHROOT_KEEP=1 asks to keep it (unmounted) for a look inside.
set -euo pipefail

release=${1:?usage: $0 RELEASE [COMMIT]}
commit=${2:-HEAD}
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVANE_CHROOT_CACHE:-/var/cache/quorvane-chroot}/$release

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 needs root (debootstrap, chroot and mounts)." >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null; then
    echo "Installing debootstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends debootstrap
fi

# The Debian mirror this machine already uses, read from its apt sources: the
# first one that serves the machine's own release's main archive.
debian_mirror() {
    local own
    own=$(. /etc/os-release && echo "$VERSION_CODENAME")
    {
        # One-line format: deb [options] URI SUITE COMPONENTS...
        grep -hsE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            sed -E 's/\[[^]]*\]//' | awk -v own="$own" '$3 == own { print $2 }'
        # deb822 format: a stanza with URIs: and Suites: naming the release.
        awk -v own="$own" '
            /^[[:space:]]*$/ { if (uri != "" && suites) print uri; uri = ""; suites = 0; next }
            /^URIs:/ { uri = $2 }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == own) suites = 1 }
            END { if (uri != "" && suites) print uri }' /etc/apt/sources.list.d/*.sources 2>/dev/null
    } | grep -v -- '-security' | head -n 1
}
mirror=$(debian_mirror)
if [ -z "$mirror" ]; then
    echo "No Debian mirror found in the apt sources of this machine." >&2
    exit 1
fi

root=$(mktemp -d /var/tmp/quorvane-"$release".XXXXXX)
mounts=()

# Unmounts everything below the chroot, then removes it, but only when
# nothing is mounted there any more: rm must never reach through a mount into
# the host's /dev, /proc or /sys.
clean_up() {
    local status=$? i pid
    # A process left inside (a test's X server, a bus) would keep its mounts
    # busy; so would a run cut short.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    if findmnt -rn -o TARGET | grep -q "^$root"; then
        echo "Still mounted below $root; left in place:" >&2
        findmnt -rn -o TARGET | grep "^$root" >&2
    elif [ "${QUORVANE_CHROOT_KEEP:-0}" = 1 ]; then
        echo "Kept the system in $root" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_into() { # mount_into TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}

echo "== Debian $release from $mirror into $root"
mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$release" "$root" "$mirror" \
    >"$root.debootstrap.log" 2>&1 || { cat "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --bind /dev
mount_into /dev/pts -t devpts devpts
mount_into /dev/shm -t tmpfs tmpfs
mount_into /var/cache/apt/archives --bind "$cache/apt"

echo "== Cloning $(git -C "$repo" rev-parse --short "$commit")"
git clone -q --no-hardlinks "$repo" "$root/root/quorvane"
git -C "$root/root/quorvane" checkout -q --detach "$(git -C "$repo" rev-parse "$commit")"

echo "== ./test.sh in Debian $release"
# In the background, so that a signal to this script ends the run at once
# instead of after it.
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/quorvane && ./test.sh' &
wait $!
