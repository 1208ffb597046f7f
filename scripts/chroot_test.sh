#!/usr/bin/env bash
# Usage: scripts/chroot_test.sh RELEASE [COMMIT]
#
# Builds the program alone with only the build packages and no preset
# (scripts/plain_build.sh), then runs ./test.sh as a new user would, and then
# the README's other commands (scripts/readme_commands.sh): in a pristine minimal Debian RELEASE
# (bookworm, trixie, ...) made with debootstrap, into which COMMIT (default
# HEAD) of this repository is cloned. The machine's own packages stay out of
# it, so a missing install step fails here. Needs root and debootstrap.
#
# The run has a mount and a process namespace of its own: however it ends,
# even by SIGKILL, the kernel ends every process started in it and removes
# every mount it made, and the system, built in memory (tmpfs), goes with
# them. Inside, /sys is read-only and /dev holds only what a build and the
# tests need.
#
# Downloaded packages are kept in /var/cache/quorvane-chroot/RELEASE (override
# with QUORVANE_CHROOT_CACHE), so that a second run fetches less. With
# QUORVANE_CHROOT_KEEP=1 the system is made on disk instead and kept there
# for a look inside.
set -euo pipefail

release=${1:?usage: $0 RELEASE [COMMIT]}
commit=${2:-HEAD}
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUORVANE_CHROOT_CACHE:-/var/cache/quorvane-chroot}/$release

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 needs root (debootstrap, chroot and mounts)." >&2
    exit 1
fi

# The rest runs as the first process of new namespaces; mounts made there are
# private to them. --kill-child ends that process, and with it all below it,
# should unshare itself be killed.
if [ -z "${QUORVANE_CHROOT_NAMESPACES:-}" ]; then
    QUORVANE_CHROOT_NAMESPACES=1 exec unshare --mount --pid --fork --mount-proc \
        --propagation private --kill-child "$0" "$@"
fi

if ! command -v debootstrap >/dev/null; then
    echo "Installing debootstrap"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends debootstrap
fi

# The Debian mirror this machine already uses, read from its apt sources: the
# first one that serves the machine's own release's main archive.
source "$repo/scripts/debian_mirror.sh"
own_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(debian_mirror "$own_release")
if [ -z "$mirror" ]; then
    echo "No Debian mirror for this machine's release (${own_release:-unknown}) in its apt" \
        "sources: /etc/apt/sources.list, /etc/apt/sources.list.d/*.list or *.sources." >&2
    echo "debootstrap takes its packages from one; add one to those sources." >&2
    exit 1
fi

mkdir -p "$cache/debootstrap" "$cache/apt" "$cache/work"
if [ "${QUORVANE_CHROOT_KEEP:-0}" = 1 ]; then
    work=$(mktemp -d /var/tmp/quorvane-"$release".XXXXXX)
    echo "The system stays in $work/root" >&2
else
    # The system and everything else the run writes, but the package cache,
    # in memory: gone with the namespace, whatever ends the run.
    work=$cache/work
    mount -t tmpfs -o mode=0755 quorvane-chroot "$work"
fi
root=$work/root
# As the first process of its namespace this script ignores signals it has no
# handler for; these make INT and TERM end it, and the namespace with it.
trap 'exit 130' INT TERM

echo "== Debian $release from $mirror into $root"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$release" "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { cat "$work/debootstrap.log" >&2; exit 1; }
rm -f "$work/debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
# A /dev of its own with only the devices a build and the tests use, each the
# host's node bound in, and terminals from a devpts instance of its own.
mount -t tmpfs -o mode=0755,nosuid quorvane-dev "$root/dev"
for device in null zero full random urandom tty; do
    touch "$root/dev/$device"
    mount --bind "/dev/$device" "$root/dev/$device"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5,nosuid,noexec devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev quorvane-shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
for stream in 0:stdin 1:stdout 2:stderr; do
    ln -s "/proc/self/fd/${stream%%:*}" "$root/dev/${stream#*:}"
done
mount --bind "$cache/apt" "$root/var/cache/apt/archives"

# Under su the checkout may belong to another user, and git refuses to read
# another user's repository ("dubious ownership"; for the clone, its .git
# folder's too) unless told it is safe: a scratch global configuration, read
# only by this run's git calls on this checkout, says so, and root's own
# stays as it is.
export GIT_CONFIG_GLOBAL=$work/gitconfig
git config --global --add safe.directory '*'
echo "== Cloning $(git -C "$repo" rev-parse --short "$commit")"
git clone -q --no-hardlinks "$repo" "$root/root/quorvane"
git -C "$root/root/quorvane" checkout -q --detach "$(git -C "$repo" rev-parse "$commit")"

echo "== The program alone, with only the build packages and no preset, then ./test.sh and the README's commands, in Debian $release"
# First what a newcomer types who reads no further: a plain configure and
# build, before the test packages come in (scripts/plain_build.sh).
# QUORVANE_CLEAN_ROOM
# tells the tests that they may install and remove packages here. In the
# background, so that a signal to this script ends the run at once instead
# of after it.
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin QUORVANE_CLEAN_ROOM=1 \
    bash -c 'cd /root/quorvane && scripts/plain_build.sh && ./test.sh && scripts/readme_commands.sh' &
wait $!
