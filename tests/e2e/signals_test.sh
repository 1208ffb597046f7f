#!/usr/bin/env bash
# Ends the real program by the signals of a logout (SIGTERM), of Ctrl+C in
# its terminal (SIGINT) and of the terminal closing (SIGHUP): each closes it
# as "Beenden" does, with exit status 0, also while a box is open, and ends
# it with 0 while it still waits for its display. A signal ignored when it
# started stays ignored.
# Usage: signals_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/harness.sh"

# catches PID SIGNAL and ignores PID SIGNAL: whether the process PID has a
# handler for SIGNAL (TERM, INT or HUP), or ignores it, by its signal masks
# in /proc.
signal_bit() {
    local mask
    mask=$(sed -n "s/^$1:\t//p" "/proc/$2/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((0x$mask >> ($(kill -l "$3") - 1)) & 1))
}
catches() { signal_bit SigCgt "$1" "$2"; }
ignores() { signal_bit SigIgn "$1" "$2"; }

# A display that never answers holds the program inside its start, before
# any window: each signal ends it there with 0, once it catches them.
start_silent_display
for signal in TERM INT HUP; do
    DISPLAY=$silent env --default-signal=INT "$program" 2>"$scratch/stderr" &
    pid=$!
    for _ in $(seq 100); do
        catches "$pid" "$signal" && break
        sleep 0.02
    done
    catches "$pid" "$signal" || fail "SIG$signal not caught while the program starts"
    kill -s "$signal" "$pid"
    expect_exit_0 "SIG$signal while the display does not answer"
done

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
# Started with SIGHUP ignored, as nohup starts it: it stays ignored, and
# SIGTERM still ends the program with 0.
env --ignore-signal=HUP "$program" 2>"$scratch/stderr" &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' >/dev/null ||
    fail "no visible window titled Quorvane"
ignores "$pid" HUP || fail "SIGHUP, ignored at the start, is no longer ignored"
catches "$pid" TERM || fail "SIGTERM is not caught"
kill -s HUP "$pid"
kill -s TERM "$pid"
expect_exit_0 "SIGHUP ignored, then SIGTERM"
echo "PASS: SIGTERM, SIGINT and SIGHUP while starting, idle and with a box open; SIGHUP ignored stays ignored"
