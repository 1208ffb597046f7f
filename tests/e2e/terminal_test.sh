#!/usr/bin/env bash
# Starts the real program from a terminal where it cannot open its window,
# and asks it the two questions every program answers without one: no
# display variable, a display that does not answer or never answers, a
# platform Qt does not have, --help and --version (also with nowhere to
# write), and arguments it does not take.
# Usage: terminal_test.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
here=$(dirname "$0")
source "$here/harness.sh"

# No desktop at all: no session bus, and runtime files (a Wayland socket
# among them) only in the scratch folder.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display number on which no X server listens.
dead=97
while [ -e "/tmp/.X11-unix/X$dead" ]; do
    dead=$((dead + 1))
done

# run NAME ENV_ASSIGNMENT... -- ARGUMENT...: runs the program with those
# variables and arguments, its output in $scratch/out and $scratch/err and its
# exit status in status; an open window would end only at the time limit.
run() {
    local name=$1
    shift
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    status=0
    timeout 20 env "${settings[@]}" "$program" "$@" >"${out:-$scratch/out}" 2>"$scratch/err" ||
        status=$?
    case_name=$name
    : >>"$scratch/out"
}

# expect STATUS STREAM [TEXT]: the status, the whole output on STREAM (out or
# err) is TEXT where given, and the other stream is empty.
expect() {
    local other=err
    [ "$2" = err ] && other=out
    [ "$status" -eq "$1" ] ||
        fail "$case_name: exit status $status, not $1; it wrote: $(cat "$scratch/out" "$scratch/err")"
    if [ $# -ge 3 ] && [ "$(cat "$scratch/$2")" != "$3" ]; then
        fail "$case_name: on std$2 '$(cat "$scratch/$2")', not '$3'"
    fi
    [ ! -s "$scratch/$other" ] || fail "$case_name: also on std$other: $(cat "$scratch/$other")"
}

needs="Quorvane braucht eine grafische Oberfläche (X11 oder Wayland)"

run "no display" --
expect 1 err "$needs, aber keine Anzeige ist angegeben: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."

run "a display that does not answer" DISPLAY=":$dead" --
expect 1 err "$needs, aber die Anzeige „:$dead“ antwortet nicht."

run "X11 chosen, its display dead" QT_QPA_PLATFORM=xcb DISPLAY=":$dead" WAYLAND_DISPLAY=w --
expect 1 err "$needs, aber die Anzeige „:$dead“ antwortet nicht."

run "--version" -- --version
expect 0 out "Quorvane $version"

run "--version among other arguments" DISPLAY=":$dead" -- -style fusion --version
expect 0 out "Quorvane $version"

# The usage text: German, with the window's keys and the manual page.
run "--help" -- --help
expect 0 out
for part in "Aufruf: quorvane [--help | --version]" "Zahlensystemen" "F1" "Alt+B" "man quorvane"; do
    grep -qF -- "$part" "$scratch/out" || fail "--help: no '$part' in: $(cat "$scratch/out")"
done
# Nowhere to write the answer: said, and exit status 1, as GNU programs do.
for option in --version --help; do
    : >"$scratch/out"
    out=/dev/full run "$option into a full device" -- "$option"
    expect 1 err "quorvane: Die Ausgabe ließ sich nicht schreiben."
done

# What the program does not take, wherever it stands, also beside the two
# questions: one German line naming it and how to call the program, status
# 2, and no display needed.
refused() {
    printf 'quorvane: %s „%s“; Aufruf: quorvane [--help | --version]' "$1" "$2"
}
for option in --foo -v --vers; do
    run "$option" -- "$option"
    expect 2 err "$(refused "unbekannte Option" "$option")"
done
run "a stray argument" -- -style fusion 42
expect 2 err "$(refused "überzähliges Argument" 42)"
run "Qt's option without its value" -- -style
expect 2 err "$(refused "Wert fehlt nach" -style)"
run "--version x" -- --version x
expect 2 err "$(refused "überzähliges Argument" x)"
run "--foo --version" -- --foo --version
expect 2 err "$(refused "unbekannte Option" --foo)"
run "abc --help" -- abc --help
expect 2 err "$(refused "überzähliges Argument" abc)"
run "--help --bogus" -- --help --bogus
expect 2 err "$(refused "unbekannte Option" --bogus)"
# Qt's own options go to Qt, which then looks for the display.
run "Qt's options" DISPLAY=":$dead" -- -style fusion --platform xcb -reverse
expect 1 err "$needs, aber die Anzeige „:$dead“ antwortet nicht."

# A platform Qt does not have, also with no display, or one misspelt: named,
# with those it has; status 1 and no core.
for platform in x11 xcbb; do
    run "QT_QPA_PLATFORM=$platform" QT_QPA_PLATFORM=$platform DISPLAY=":$dead" --
    expect 1 err
    grep -qF "Quorvane findet die Qt-Plattform „$platform“ nicht; vorhanden sind: " "$scratch/err" &&
        grep -qF "xcb" "$scratch/err" || fail "$case_name: $(cat "$scratch/err")"
done
run "-platform foo" -- -platform foo
expect 1 err
grep -qF "Quorvane findet die Qt-Plattform „foo“ nicht" "$scratch/err" ||
    fail "$case_name: $(cat "$scratch/err")"

# A display that takes the connection and never answers: given up on.
start_silent_display
run "a display that never answers" DISPLAY="$silent" --
expect 1 err "$needs, aber die Anzeige „$silent“ antwortet nicht."
echo "PASS: no display, a dead or silent display, unknown platforms, --help and --version, arguments it does not take"
