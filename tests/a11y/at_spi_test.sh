#!/usr/bin/env bash
# Uses the real program through the whole AT-SPI stack, as a screen reader
# would, with a private session bus and accessibility bus in a virtual X
# server: once with Qt's own choice of platform theme and once with the gtk3
# theme, which starts GTK inside the program. Each run checks the labels and
# descriptions, converts, hears of the new results, reads each text field as a
# screen reader does with every question answered at once, counts the
# program's accessible applications, and ends the program with its close
# button, expecting exit status 0.
# Usage: at_spi_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../e2e/harness.sh"

# Each bus runs in a process group of its own, so that stopping the group
# also stops what the bus started: the accessibility bus's own daemon and
# the registry.
session_bus="" bus_launcher=""
stop_all() {
    local group
    for group in $bus_launcher $session_bus; do
        kill -- "-$group" 2>/dev/null || true
    done
    wait $bus_launcher $session_bus 2>/dev/null || true
    cleanup
}
trap stop_all EXIT

# wait_until WHAT COMMAND...: polls COMMAND until it succeeds, for up to 10 s.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$what"
}

start_xvfb

# A session bus of our own instead of the harness's none: the program and the
# check find the accessibility bus through it.
setsid dbus-daemon --session --nofork --address="unix:path=$scratch/session-bus" \
    --print-address=3 3>"$scratch/session-bus-address" 2>"$scratch/dbus.log" &
session_bus=$!
wait_until "the session bus did not start" test -s "$scratch/session-bus-address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/session-bus-address")
export DBUS_SESSION_BUS_ADDRESS

# Started here rather than activated on demand, so that it runs in a group we
# stop; the program must find it already there.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$scratch/dbus.log" 2>&1 &
bus_launcher=$!
has_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until "the accessibility bus did not start" has_accessibility_bus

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
echo "PASS: labels, descriptions, conversion, fields read whole, one application and close, with and without gtk3"
