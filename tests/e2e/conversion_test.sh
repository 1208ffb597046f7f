#!/usr/bin/env bash
# Uses the real program in a virtual X server as a user would: types numerals
# and bases with the keyboard, reads the results back through the clipboard,
# meets the error box and closes it, and ends the program with Alt+B, with the
# window's close and with Enter on "Beenden", each time with exit status 0.
# Usage: conversion_test.sh PROGRAM CLOSE_WINDOW_TOOL
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/harness.sh"

# Starts the program and waits until the window manager has made its window
# the active one.
start_program() {
    "$program" 2>"$scratch/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
        fail "no visible window titled Quorvane; the program wrote: $(cat "$scratch/stderr")"
    xdotool windowactivate --sync "$window"
}

# Clicks at x y of the window, then selects the focused field's text and
# prints what the clipboard then holds. xdotool returns once the keys are
# sent, before the program has handled them, so the clipboard first holds a
# marker, and the copy is waited for until the marker is gone.
read_field() {
    local marker="(not copied yet)" text
    printf '%s' "$marker" | xclip -i -selection clipboard
    xdotool mousemove --window "$window" "$1" "$2" click 1 key ctrl+a ctrl+c
    for _ in $(seq 100); do
        text=$(timeout 5 xclip -o -selection clipboard)
        [ "$text" = "$marker" ] || { printf '%s\n' "$text"; return 0; }
        sleep 0.05
    done
    echo "$marker"
}

# Replaces the text of the field at x y by typing.
type_into() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 key ctrl+a
    xdotool type --delay 30 "$3"
}

expect_results() {
    local erg bin
    erg=$(read_field 330 190)
    bin=$(read_field 240 226)
    [ "$erg" = "$1" ] || fail "$3: erg shows '$erg', not '$1'"
    [ "$bin" = "$2" ] || fail "$3: Bin shows '$bin', not '$2'"
}

start_xvfb
start_window_manager
start_program

# The focus starts in zahl with its text selected: typing replaces it.
xdotool type --delay 30 "255"
expect_results "FF" "  1111  1111" "255 from base 10 to 16"

# A numeral that every base on the way to 36 can read, then a lower-case one.
type_into 100 190 "1"
type_into 110 74 "36"
type_into 390 74 "2"
type_into 100 190 "zz"
expect_results "10100001111" "101  0000  1111" "ZZ from base 36 to 2"

# A target base beyond the limit reads as 36, and the field keeps showing
# what was typed after the focus has left it.
type_into 390 74 "40"
xdotool key Tab
expect_results "ZZ" "101  0000  1111" "ZZ from base 36 to 40, read as 36"
selector=$(read_field 390 74)
[ "$selector" = "40" ] || fail "the target base shows '$selector' after leaving it, not '40'"

# An invalid digit: one error box, closed by Enter once active, and no second
# one.
type_into 390 74 "10"
type_into 100 190 "7_"
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) ||
    fail "no error box for an invalid digit"
xdotool windowactivate --sync "$box" key Return
# A box that shows in its place comes from a second conversion of the same
# keystroke, and would come again after each closing.
deadline=$((SECONDS + 5))
while open=$(xdotool search --onlyvisible --name '^Error$'); do
    grep -qvx "$box" <<<"$open" && fail "a second error box opened as the first closed"
    [ "$SECONDS" -lt "$deadline" ] || fail "the error box is still open"
    sleep 0.05
done
# The window manager hands the activation back to the window; the program
# asks for nothing.
for _ in $(seq 100); do
    [ "$(xdotool getactivewindow)" = "$window" ] && break
    sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the window is not active again after the box"
# The focus is back in zahl: mending the numeral converts again.
xdotool key BackSpace
expect_results "7" "111" "after the error box"
# The program has handled the key after the closing, so a second box that
# the closing brought would be open by now.
xdotool search --onlyvisible --name '^Error$' >/dev/null && fail "a second error box opened"

# Alt+B with the focus in a field: the program ends.
xdotool mousemove --window "$window" 100 190 click 1 key alt+b
expect_exit_0 "Alt+B"

# The window's own close, as a window manager's close box sends it.
start_program
"$close_window" "$window"
expect_exit_0 "the window's close"

# Enter on the focused "Beenden", reached from zahl by Tab and Tab.
start_program
xdotool key Tab Tab Return
expect_exit_0 "Enter on Beenden"
echo "PASS: conversions, selectors, error box, Alt+B, window close and Enter on Beenden"
