#!/usr/bin/env bash
# Starts the real program in a virtual X server and checks what the window
# system sees of its window: the title, the client size, the smallest size,
# no maximize function or button, and the 16 x 16 program icon.
# Usage: window_hints_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/harness.sh"

start_xvfb

"$program" 2>"$scratch/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
    fail "no visible window titled Quorvane"

geometry=$(xdotool getwindowgeometry "$window")
grep -q 'Geometry: 451x272' <<<"$geometry" || fail "client area: $geometry"

properties=$(xprop -id "$window")
grep -q '_NET_WM_NAME(UTF8_STRING) = "Quorvane"' <<<"$properties" || fail "title"
grep -q 'minimum size: 451 by 272' <<<"$properties" || fail "smallest size: $properties"
grep -q 'Icon (16 x 16)' <<<"$properties" || fail "program icon"

# Motif hints: flags, functions, decorations. Maximize is 0x10 among the
# functions and 0x40 among the decorations; resizing (0x02) stays.
read -r _ functions decorations _ < <(sed -n 's/^_MOTIF_WM_HINTS.* = //p' <<<"$properties" | tr -d ,)
[ -n "${functions:-}" ] || fail "no Motif hints"
((functions & 0x10)) && fail "maximize function offered: $functions"
((decorations & 0x40)) && fail "maximize button shown: $decorations"
((functions & 0x02)) || fail "not resizable: $functions"

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/stderr")"
echo "PASS: window hints"
