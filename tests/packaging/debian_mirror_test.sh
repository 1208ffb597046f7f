#!/usr/bin/env bash
# Checks that chroot_test.sh finds the Debian mirror in each form of apt
# sources a host may have, and nothing where there is none.
set -euo pipefail
source "$(dirname "$0")/../../scripts/debian_mirror.sh"
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
failures=0

# expect WHAT MIRROR: the mirror found for bookworm in $apt is MIRROR; then
# empties $apt for the next case.
expect() {
    local found status=0
    found=$(debian_mirror bookworm "$apt") || status=$?
    if [ "$status" -ne 0 ] || [ "$found" != "$2" ]; then
        echo "FAIL: $1: found '$found' (status $status), not '$2'" >&2
        failures=$((failures + 1))
    fi
    rm -rf "${apt:?}"/*
}

mkdir -p "$apt/sources.list.d"
printf '%s\n' '# deb http://old.example/debian bookworm main' \
    'deb http://deb.example/debian bookworm main' \
    'deb http://deb.example/debian-security bookworm-security main' >"$apt/sources.list"
expect "sources.list alone, without sources.list.d" http://deb.example/debian

mkdir -p "$apt/sources.list.d"
printf '%s\n' 'deb [arch=amd64 signed-by=/k.gpg] http://opt.example/debian bookworm main' \
    >"$apt/sources.list.d/mirror.list"
expect "a .list file with options" http://opt.example/debian

mkdir -p "$apt/sources.list.d"
printf '%s\n' 'Types: deb' 'URIs: http://sec.example/debian-security' \
    'Suites: bookworm-security' 'Components: main' '' \
    'Types: deb' 'URIs: http://822.example/debian' 'Suites: bookworm bookworm-updates' \
    'Components: main' >"$apt/sources.list.d/debian.sources"
expect "deb822 stanzas" http://822.example/debian

mkdir -p "$apt/sources.list.d"
printf '%s\n' 'deb http://deb.example/debian trixie main' >"$apt/sources.list"
printf '%s\n' 'Types: deb' 'URIs: http://sec.example/debian-security' \
    'Suites: bookworm-security' >"$apt/sources.list.d/debian.sources"
expect "only another release and the security archive" ""

expect "no sources at all" ""

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the mirror from sources.list, .list and .sources files, and none where none is"
