#!/usr/bin/env bash
# A real screen reader on the real program: Orca, headless, in a world of its
# own (session bus, accessibility bus, speech-dispatcher with espeak-ng into a
# null audio device, a virtual X server and openbox), all started here and
# stopped by process id when the script ends; no other Orca of the user is
# looked for or touched. The program is driven by keyboard, and what Orca
# speaks and shows on its braille line is read from its debug output: the
# start in "Zahl eingeben", the new result said and shown after typing, fast
# or at an ordinary pace, without leaving the field, Ergebnis and Binär
# spoken whole on Tab, the selectors with their base names and a step's new
# result, the error box, and Alt+B ending the program with exit status 0.
# Usage: orca_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../e2e/harness.sh"
source "$here/../e2e/accessibility_buses.sh"

# Orca answers a polite stop by talking to buses already gone, and hangs;
# neither it nor speech-dispatcher keeps anything worth a clean end.
reader_groups=""
stop_reader() {
    stop_groups KILL $reader_groups
    stop_all
}
trap stop_reader EXIT

start_xvfb
start_window_manager
start_accessibility_buses

# speech-dispatcher and its espeak-ng module find the null audio device
# through the scratch folder as their home.
export HOME=$scratch
printf 'default_driver=null\n' >"$scratch/.libao"
cp -r /etc/speech-dispatcher "$scratch/speechd"
printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\n' >>"$scratch/speechd/speechd.conf"
socket=$XDG_RUNTIME_DIR/speechd.sock
setsid speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speechd" \
    --socket-path "$socket" --log-dir "$scratch" >"$scratch/speechd.out" 2>&1 &
reader_groups=$!
wait_until "speech-dispatcher did not start: $(cat "$scratch/speechd.out" 2>/dev/null)" test -S "$socket"
# Orca's speech client finds this one instead of starting its own.
export SPEECHD_ADDRESS="unix_socket:$socket"

log=$scratch/orca.log
mkdir "$scratch/orca"
LC_ALL=C.UTF-8 setsid /usr/bin/python3 "$here/run_orca.py" "$log" "$scratch/orca" \
    >"$scratch/orca.out" 2>&1 &
reader_groups="$reader_groups $!"
wait_until "Orca did not start: $(tail -n 5 "$scratch/orca.out" 2>/dev/null)" \
    grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$log"

# spoken: what Orca has spoken so far, one utterance a line.
spoken() {
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'\( \?{.*\)\?$/\1/p" "$log"
}
# shown: what Orca has put on the braille line so far, one line each.
shown() {
    sed -n "s/^.*BRAILLE LINE:  '\(.*\)'$/\1/p" "$log"
}
# mark: remembers how much has been spoken and shown, for said_since and
# shown_since.
mark() {
    said_before=$(spoken | wc -l)
    shown_before=$(shown | wc -l)
}
said_since() {
    spoken | tail -n +"$((said_before + 1))"
}
shown_since() {
    shown | tail -n +"$((shown_before + 1))"
}
# hears WHAT TEXT: waits until Orca has spoken a line holding TEXT since the
# last mark; the failure quotes what it spoke instead.
hears() {
    local what=$1 text=$2
    for _ in $(seq 200); do
        said_since | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "$what: Orca did not say \"$text\"; it said: $(said_since | paste -sd '|')"
}
# shows WHAT LINE: waits until Orca's braille line has been LINE, whole,
# since the last mark; the failure quotes what it showed instead.
shows() {
    local what=$1 line=$2
    for _ in $(seq 200); do
        shown_since | grep -qxF -- "$line" && return 0
        sleep 0.05
    done
    fail "$what: the braille line was never \"$line\"; it was: $(shown_since | paste -sd '|')"
}
# results_said: the results announced since the last mark.
results_said() {
    said_since | grep -oE 'Ergebnis [0-9A-Z]+' | paste -sd '|' || true
}

mark
QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/stderr" &
pid=$!
hears "the start" "Zahl eingeben"
hears "the start" "Eingabe des Ausgangswertes"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
    fail "no visible window titled Quorvane"

# The 1 at the start is selected, so the first digit replaces it. Four keys
# within half a second: only the last result is said.
mark
xdotool type --delay 80 2026
hears "typing 2026 fast" "Ergebnis 7EA"
shows "typing 2026 fast" "Ergebnis 7EA"
[ "$(results_said)" = "Ergebnis 7EA" ] || fail "typing fast said stale results: $(results_said)"

# At an ordinary pace, after emptying the field, which reads as 0: a result
# heard last would not be said again.
mark
xdotool key ctrl+a BackSpace
hears "emptying the field" "Ergebnis 0"
mark
xdotool type --delay 250 2026
hears "typing 2026" "Ergebnis 7EA"

# Past both buttons to the results, each spoken whole.
mark
xdotool key Tab Tab Tab
hears "Tab to Ergebnis" "Ergebnis: read only text"
hears "Tab to Ergebnis" "7EA"
mark
xdotool key Tab
hears "Tab to Binär" "Binär: read only text"
hears "Tab to Binär" "111  1110  1010"

# The selectors with their base names; a step says its new result.
mark
xdotool key Tab
hears "Tab to the input base" "Eingabe-Zahlensystem"
hears "Tab to the input base" "10"
hears "Tab to the input base" "dezimal"
mark
xdotool key Tab
hears "Tab to the target base" "Ziel-Zahlensystem"
hears "Tab to the target base" "16"
hears "Tab to the target base" "hexadezimal"
mark
xdotool key Up
hears "a step of the target base" "Ergebnis 703"
shows "a step of the target base" "Ergebnis 703"

# An invalid digit: the error box is spoken.
mark
xdotool key Tab
hears "Tab back to the input" "Zahl eingeben"
xdotool key End G
hears "the error box" "Ziffer außerhalb des gültigen Bereichs"
# Closing the box gives the window back, where Alt+B reaches Beenden; the
# window manager hands the focus back in its own time, and a key sent before
# that is lost.
xdotool key Return
expect_focus "$window" "the window after the box"
xdotool key alt+b
expect_exit_0 "Alt+B"
echo "PASS: Orca speaks the start, the result after typing (on braille too), Ergebnis and Binär whole, the selectors, the error box; Alt+B ends with 0"
