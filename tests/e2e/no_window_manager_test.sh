#!/usr/bin/env bash
# Uses the real program on a bare X server, as in a kiosk or after
# `xinit quorvane`: no window manager gives the keyboard back to the window
# after an error box, so the program does. Return closes the box, and then
# Alt+B reaches the window and ends the program with exit status 0.
# Usage: no_window_manager_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/harness.sh"

start_xvfb
launch_program "$program"
xdotool windowfocus --sync "$window" type "7_"
wait_for_box Error
# Qt itself gives the new box the focus; Return goes wherever the focus is.
expect_focus "$box" "the error box"
xdotool key Return
expect_focus "$window" "the window after the box"
xdotool key alt+b
expect_exit_0 "Return on the error box, then Alt+B"
echo "PASS: without a window manager the keyboard reaches the window again after a box"
