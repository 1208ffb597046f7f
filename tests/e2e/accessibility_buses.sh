# Sourced after harness.sh by the scripts that reach the program through the
# AT-SPI stack: a private session bus and accessibility bus, stopped with
# everything they started when the script ends, as are the process groups a
# script adds to more_groups.

# Each bus runs in a process group of its own, so that stopping the group
# also stops what the bus started: the accessibility bus's own daemon and
# the registry.
session_bus="" bus_launcher="" more_groups=""
stop_all() {
    stop_groups TERM $bus_launcher $session_bus $more_groups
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

# start_accessibility_buses: starts both buses and exports the session bus
# address, which the program and the checks find the accessibility bus by.
start_accessibility_buses() {
    # A session bus of our own instead of the harness's none: the program
    # and the check find the accessibility bus through it.
    setsid dbus-daemon --session --nofork --address="unix:path=$scratch/session-bus" \
        --print-address=3 3>"$scratch/session-bus-address" 2>"$scratch/dbus.log" &
    session_bus=$!
    wait_until "the session bus did not start" test -s "$scratch/session-bus-address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    # Started here rather than activated on demand, so that it runs in a
    # group we stop; the program must find it already there.
    setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$scratch/dbus.log" 2>&1 &
    bus_launcher=$!
    has_accessibility_bus() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
    }
    wait_until "the accessibility bus did not start" has_accessibility_bus
}
