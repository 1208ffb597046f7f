# Sourced by the scripts that run the program in a virtual X server. Gives the
# script a scratch folder and, when it ends, stops the program whose id it
# keeps in pid, the window manager and the server, and removes the folder.

scratch=$(mktemp -d)
pid="" wm_pid="" xvfb_pid="" silent_pid=""
cleanup() {
    kill $pid $wm_pid $xvfb_pid $silent_pid 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# stop_groups SIGNAL PID...: sends SIGNAL to the process group that each PID
# leads and waits for the leaders. With no PID it does nothing: a bare wait
# would wait for the X server too, which is stopped after these.
stop_groups() {
    local signal=$1 group
    shift
    [ $# -gt 0 ] || return 0
    for group in "$@"; do
        kill -s "$signal" -- "-$group" 2>/dev/null || true
    done
    wait "$@" 2>/dev/null || true
}

# fail MESSAGE: reports a failed check and ends the script.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_silent_display: starts a display that takes a connection and never
# answers (silent_display.py) and sets silent to its name.
start_silent_display() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/silent_display.py" >"$scratch/silent" &
    silent_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/silent" ] && break
        sleep 0.05
    done
    silent=$(cat "$scratch/silent")
    [ -n "$silent" ] || fail "the silent display did not start"
}

# start_xvfb [XVFB_OPTION...]: starts a virtual X server on a display it picks
# itself, with the options given, and exports DISPLAY for it. Programs started afterwards find no session bus, so
# none launches a bus daemon that would outlive the script, and keep their
# runtime files in the scratch folder.
start_xvfb() {
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # -displayfd lets Xvfb pick a free display and tell us its number.
    # -noreset: by default the server resets when its last client leaves,
    # and refuses connections meanwhile, so a check that connects and leaves
    # before the window manager connects would make that fail.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.05
    done
    [ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(cat "$scratch/display")"
    # The number comes once the server listens; whether it takes clients
    # shows only when one connects.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "Xvfb on $DISPLAY takes no clients: $(cat "$scratch/xvfb.log")"
}

# start_window_manager: starts openbox on the display and waits until it
# manages windows. It activates each new window, a message box too, and hands
# the activation back to the window under a box once the box is closed, as a
# user's desktop does; the program itself does neither.
start_window_manager() {
    HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$scratch/openbox.log"); Xvfb: $(cat "$scratch/xvfb.log")"
}

# expect_exit STATUS WHAT: waits up to 10 s for the program to end after WHAT
# and checks that it ended with STATUS; a failure quotes what the program
# wrote to $scratch/stderr, where the scripts send its error output.
expect_exit() {
    local status=0
    timeout 10 tail --pid="$pid" -f /dev/null || fail "still running 10 s after $2"
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq "$1" ] || fail "exit status $status after $2: $(cat "$scratch/stderr")"
}

# expect_exit_0 WHAT: the same for status 0, how every ordinary end ends.
expect_exit_0() {
    expect_exit 0 "$1"
}

# launch_program PROGRAM: starts PROGRAM in the background as a terminal
# starts it, with its error output in $scratch/stderr and its id in pid, and
# waits until its window shows; the window's id goes into window. A script's
# background job starts with SIGINT ignored, and the program keeps what it
# inherits; env gives SIGINT back its default handling, as Ctrl+C finds it.
launch_program() {
    env --default-signal=INT "$1" 2>"$scratch/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
        fail "no visible window titled Quorvane"
}

# wait_for_box TITLE: waits until a box titled TITLE shows and puts its id
# into box.
wait_for_box() {
    box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        fail "no box titled $1"
}

# expect_focus WINDOW WHAT: waits up to 5 s for the X input focus to be on
# WINDOW, and fails naming WHAT when it does not come.
expect_focus() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$2: the X input focus is on $(xdotool getwindowfocus), not on $1"
}
