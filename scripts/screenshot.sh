#!/usr/bin/env bash
# Starts the program in a virtual X server and saves a PNG of its window.
# Usage: scripts/screenshot.sh [OUTPUT.png] (default: build/quorvane.png)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick

output=${1:-build/quorvane.png}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvane -j "$(nproc)" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

build/ui/quorvane &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1)
sleep 0.5  # let the first paint finish
import -window "$window" "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
