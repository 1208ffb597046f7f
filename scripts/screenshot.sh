#!/usr/bin/env bash
# Starts the program in a virtual X server, types a numeral so that the
# results show, and saves a PNG of its window. Installs what is missing, and
# builds the program as ./run.sh does.
# Usage: scripts/screenshot.sh [OUTPUT.png] [NUMERAL] (defaults: build-release/quorvane.png, 2026)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source tests/e2e/harness.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"

output=${1:-build-release/quorvane.png}
numeral=${2:-2026}
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null

start_xvfb

build-release/ui/quorvane 2>"$scratch/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
    fail "no window titled Quorvane: $(cat "$scratch/stderr")"
xdotool windowfocus --sync "$window"

# The window's pixels, to compare grabs by.
pixels() {
    import -window "$window" rgb:- | md5sum
}
# The numeral replaces the one shown at the start; the results have been
# painted once the window differs from then and two grabs in a row agree.
started=$(pixels)
xdotool type --delay 30 "$numeral"
previous=$started
for _ in $(seq 100); do
    shown=$(pixels)
    [ "$shown" != "$started" ] && [ "$shown" = "$previous" ] && break
    previous=$shown
    sleep 0.05
done
[ "$shown" != "$started" ] && [ "$shown" = "$previous" ] ||
    fail "the window did not settle after typing $numeral"
import -window "$window" "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
