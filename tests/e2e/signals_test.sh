#!/usr/bin/env bash
# Ends the real program by the signals of a logout (SIGTERM), of Ctrl+C in
# its terminal (SIGINT) and of the terminal closing (SIGHUP): each closes it
# as "Beenden" does, with exit status 0, also while a box is open.
# Usage: signals_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/harness.sh"

start_xvfb
start_window_manager

for signal in TERM INT HUP; do
    launch_program "$program"
    kill -s "$signal" "$pid"
    expect_exit_0 "SIG$signal to the idle window"
done

# The error box, from an invalid digit typed into zahl, which has the focus.
launch_program "$program"
xdotool windowactivate --sync "$window" type "7_"
wait_for_box Error
kill -s TERM "$pid"
expect_exit_0 "SIGTERM with the error box open"

# The information box, from F1.
launch_program "$program"
xdotool windowactivate --sync "$window" key F1
wait_for_box Information
kill -s HUP "$pid"
expect_exit_0 "SIGHUP with the information box open"
echo "PASS: SIGTERM, SIGINT and SIGHUP, idle and with a box open"
