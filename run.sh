#!/usr/bin/env bash
# Installs what is missing, makes a release build of the program and opens
# its window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on; without a desktop, run it in a virtual X server" \
        "(Debian package xvfb): xvfb-run -a build-release/ui/quorvane" >&2
    exit 1
fi
exec build-release/ui/quorvane
