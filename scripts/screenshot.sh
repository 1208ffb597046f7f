#!/usr/bin/env bash
# Starts the program in a virtual X server, types a numeral so that the
# results show, and saves a PNG of its window.
# Usage: scripts/screenshot.sh [OUTPUT.png] [NUMERAL] (defaults: build/quorvane.png, 2026)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source tests/e2e/harness.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick

output=${1:-build/quorvane.png}
numeral=${2:-2026}
cmake --preset test >/dev/null
cmake --build --preset test --target quorvane -j "$(nproc)" >/dev/null

start_xvfb

build/ui/quorvane &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "$numeral"
sleep 0.5  # let the last paint finish
import -window "$window" "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
