#!/usr/bin/env bash
# The program as a newcomer builds it who reads no further than CMake's usual
# two commands: with only the build packages installed (it installs those
# that are missing, as ./run.sh does) and no preset, a plain configure and
# build must work, so neither may ask for a package of the tests or the
# benchmarks. Meant for the clean room before anything else is installed
# (scripts/chroot_test.sh runs it so, and asks with QUORVANE_CLEAN_ROOM=1 for
# the build packages to be installed, which needs root); elsewhere it
# installs nothing, and the machine's other packages may hide what it
# checks. Builds in a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
if [ "${QUORVANE_CLEAN_ROOM:-}" = 1 ]; then
    ensure_packages "${BUILD_PACKAGES[@]}"
else
    missing=$(missing_packages "${BUILD_PACKAGES[@]}")
    if [ -n "$missing" ]; then
        echo "Missing build packages: $missing. Outside a clean room (QUORVANE_CLEAN_ROOM=1) this installs nothing." >&2
        exit 1
    fi
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "== cmake -S . -B build && cmake --build build, with only the build packages"
if ! (cmake -S . -B "$scratch/build" && CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --build "$scratch/build") \
    >"$scratch/log" 2>&1; then
    tail -n 30 "$scratch/log" >&2
    echo "FAIL: a plain cmake -S . -B build && cmake --build build, with only the build packages" >&2
    exit 1
fi
"$scratch/build/ui/quorvane" --version
