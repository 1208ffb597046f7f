#!/usr/bin/env bash
# Uses the real program through the whole AT-SPI stack, as a screen reader
# would, with a private session bus and accessibility bus in a virtual X
# server: once with Qt's own choice of platform theme and once with the gtk3
# theme, which starts GTK inside the program. Each run checks the labels and
# descriptions, reads the German context menu of the input field, converts,
# hears of the new results, reads each text field as a screen reader does
# with every question answered at once, counts the program's accessible
# applications, and ends the program with its close button, expecting exit
# status 0.
# Usage: at_spi_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../e2e/harness.sh"
source "$here/../e2e/accessibility_buses.sh"

start_xvfb
start_accessibility_buses

runs_gtk() {
    grep -q libgtk-3 "/proc/$pid/maps" 2>/dev/null
}

for theme in "" gtk3; do
    QT_QPA_PLATFORMTHEME=$theme QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" 2>"$scratch/stderr" &
    pid=$!
    if [ "$theme" = gtk3 ]; then
        # Without GTK in the program, finding one application proves nothing.
        wait_until "the gtk3 theme did not start GTK" runs_gtk
    fi
    # Debian's Python, where the AT-SPI bindings are installed.
    /usr/bin/python3 "$here/at_spi_check.py" "$pid" || fail "theme '$theme'"
    expect_exit_0 "pressing Beenden through AT-SPI with theme '$theme'"
done
echo "PASS: labels, descriptions, German context menu, conversion, fields read whole, one application and close, with and without gtk3"
