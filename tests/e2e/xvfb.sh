# Sourced by the end-to-end scripts.
#
# start_xvfb FOLDER: starts a virtual X server on a display it picks itself,
# exports DISPLAY for it and leaves its process id in xvfb_pid. FOLDER is a
# scratch folder of the caller's. Fails when the server does not come up.
# Programs started afterwards find no session bus, so none launches a bus
# daemon that would outlive the test, and keep their runtime files in FOLDER.
start_xvfb() {
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # -displayfd lets Xvfb pick a free display and tell us its number.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.05
    done
    [ -s "$1/display" ] || return 1
    export DISPLAY=":$(cat "$1/display")"
}
