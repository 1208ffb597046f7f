#!/usr/bin/env bash
# Uses the real program on a bare X server, as in a kiosk or after
# `xinit quorvane`, and on one whose window manager has ended: no window
# manager gives the keyboard back to the window after an error box, so the
# program does. Return closes the box, and then Alt+B reaches the window and
# ends the program with exit status 0.
# Usage: no_window_manager_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/harness.sh"

# box_then_quit WHAT: an error box, closed by Return, then Alt+B.
box_then_quit() {
    launch_program "$program"
    xdotool windowfocus --sync "$window" type "7_"
    wait_for_box Error
    # Qt itself gives the new box the focus; Return goes wherever the focus is.
    expect_focus "$box" "$1: the error box"
    xdotool key Return
    expect_focus "$window" "$1: the window after the box"
    xdotool key alt+b
    expect_exit_0 "$1: Return on the error box, then Alt+B"
}

start_xvfb
box_then_quit "no window manager"

# A window manager that crashed leaves its mark on the root window, naming a
# window that is gone.
start_window_manager
kill -s KILL "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
wm_pid=""
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    fail "the ended window manager left no _NET_SUPPORTING_WM_CHECK to mislead the program"
box_then_quit "a window manager that ended"
echo "PASS: without a window manager, or after it ended, the keyboard reaches the window again after a box"
