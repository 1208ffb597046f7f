#!/usr/bin/env bash
# Starts the real program on Wayland, in a headless weston, and checks what
# it tells the compositor: its app id, and a window of the designed 451 x 272
# drawn into a buffer of that size. Then uses the window through the AT-SPI
# stack as the accessibility test does, which ends with the close button,
# and expects exit status 0.
# Usage: wayland_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/accessibility_buses.sh"

export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_accessibility_buses

# Its own process group, so that stopping it also stops the shell clients
# weston starts.
export WAYLAND_DISPLAY=quorvane-test
setsid weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1024 --height=768 --log="$scratch/weston.log" >/dev/null 2>&1 &
more_groups=$!
wait_until "weston did not start: $(cat "$scratch/weston.log" 2>/dev/null)" \
    test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

# The client's side of the protocol, as libwayland logs it: an object as
# wl_buffer@17 in Debian 12, as wl_buffer#17 in Debian 13. Without a
# decoration drawn by Qt, the window's geometry is its client area.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    QT_SCALE_FACTOR=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$scratch/stderr" &
pid=$!
shown() {
    grep -q 'create_buffer(new id wl_buffer[@#][0-9]*, 0, 451, 272, ' "$scratch/stderr"
}
wait_until "no buffer of 451 x 272: $(grep -E 'create_buffer|FATAL|Could not' "$scratch/stderr" | head -5)" shown
grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("quorvane")' "$scratch/stderr" || fail "app id"
grep -q 'xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, 451, 272)' "$scratch/stderr" ||
    fail "window geometry: $(grep set_window_geometry "$scratch/stderr")"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Quorvane")' "$scratch/stderr" || fail "title"

/usr/bin/python3 "$here/../a11y/at_spi_check.py" "$pid" --wayland || fail "through AT-SPI on Wayland"
expect_exit_0 "pressing Beenden through AT-SPI on Wayland"
echo "PASS: app id, size and close on Wayland"
