#!/usr/bin/env bash
# Breaks the real program's connection to its X server under it, once by
# killing its client there (as xkill does) and once by ending the server:
# each time it ends with one German line on standard error, and with the
# exit status the manual page gives.
# Usage: broken_connection_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/harness.sh"

broken="Quorvane endet: Die Verbindung zur grafischen Oberfläche (X11) ist abgebrochen."

# expect_broken WHAT: the program ends within 10 s with status 1 and the
# German line alone on standard error.
expect_broken() {
    expect_exit 1 "$1"
    [ "$(cat "$scratch/stderr")" = "$broken" ] ||
        fail "$1: on stderr '$(cat "$scratch/stderr")', not '$broken'"
}

start_xvfb
launch_program "$program"
xkill -id "$window" >/dev/null
expect_broken "its X client killed"

launch_program "$program"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
expect_broken "the X server ended"
echo "PASS: a broken X connection ends the program with a German line and status 1"
