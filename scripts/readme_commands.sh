#!/usr/bin/env bash
# Runs the README's commands outside "Installing" as a reader types them, from
# the top folder, and fails naming the first block that fails; the package
# test runs those of "Installing". scripts/screenshot.sh, which the README
# names in its text, runs too.
#
# Meant for the clean room, after ./test.sh passed in the same checkout
# (scripts/chroot_test.sh runs it so): the README's ./test.sh line is that
# run, and its chroot_test.sh lines are the clean-room run itself, so neither
# runs again here. The clean room asks for packages to be installed into its
# system (QUORVANE_CLEAN_ROOM=1, as scripts/chroot_test.sh sets it), which
# needs root, as ./run.sh does; elsewhere a command that would install a
# package is left out, and the output says so.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/readme_blocks.sh
source scripts/packages.sh
source tests/e2e/harness.sh

stage() {
    echo "== ($SECONDS s) $*"
}

# may_install WHAT PACKAGE...: whether WHAT, which installs the PACKAGEs that
# are missing, may run here; if not, says that WHAT is left out.
may_install() {
    local what=$1 missing
    shift
    missing=$(missing_packages "$@")
    [ "${QUORVANE_CLEAN_ROOM:-}" = 1 ] || [ -z "$missing" ] || {
        stage "Left out: $what, which would install $missing into this system (only a clean room, QUORVANE_CLEAN_ROOM=1, installs packages)"
        return 1
    }
}

# run_block FILE WHAT: runs the block FILE as written, stopping at its first
# failing command, and fails naming WHAT with the end of its output.
run_block() {
    stage "$2: $(paste -sd ';' "$1")"
    bash -euo pipefail "$1" >"$scratch/block.log" 2>&1 ||
        fail "the README's $2 failed: $(cat "$1") -> $(tail -n 30 "$scratch/block.log")"
    # The tests' summaries and the benchmarks' rows, or else the block's last lines.
    grep -E '% tests passed|^Totals: |^BM_|target <=' "$scratch/block.log" || tail -n 3 "$scratch/block.log"
}

# run_and_close LINE: runs the README's line ./run.sh, which builds the
# program and opens its window: without a display it must say how to run the
# program without a desktop, and with one it must open the window, which
# SIGTERM then closes with status 0. A subshell, so that the display it
# starts, and the variables naming it, end with it and reach no later block.
run_and_close() (
    trap 'kill $pid $xvfb_pid 2>/dev/null || true' EXIT
    local status=0 hint program
    stage "./run.sh without a display"
    (unset DISPLAY WAYLAND_DISPLAY && bash -c "$1") >"$scratch/run.log" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "./run.sh without a display: status $status, not 1: $(tail -n 30 "$scratch/run.log")"
    hint=$(grep -o 'xvfb-run -a [^ ]*' "$scratch/run.log") ||
        fail "./run.sh without a display names no xvfb-run command: $(tail -n 5 "$scratch/run.log")"
    program=${hint##* }
    [ -x "$program" ] || fail "./run.sh without a display suggests '$hint', but there is no $program"

    stage "./run.sh on a display"
    start_xvfb
    bash -c "$1" >"$scratch/run.log" 2>"$scratch/stderr" &
    pid=$!
    window=""
    while [ -z "$window" ]; do
        kill -0 "$pid" 2>/dev/null || fail "./run.sh ended without opening the window: $(tail -n 30 "$scratch/stderr")"
        window=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -n 1) || true
        sleep 0.2
    done
    program=$(readlink -f "/proc/$(xdotool getwindowpid "$window")/exe")
    [ "$program" = "$PWD/build-release/ui/quorvane" ] ||
        fail "./run.sh opened a window of $program, not of the release build"
    kill -TERM "$(xdotool getwindowpid "$window")"
    expect_exit_0 "SIGTERM to the window ./run.sh opened"
)

# The README's blocks outside "Installing", each known by its first line and
# run as written unless said otherwise here.
readme_command_blocks README.md "$scratch/readme"
while IFS=$'\t' read -r number section; do
    block=$scratch/readme/block.$number
    first=$(head -n 1 "$block")
    case $first in
    './run.sh '*)
        [ "$(awk '{ print $1 }' "$block" | paste -sd ' ')" = "./run.sh ./test.sh" ] ||
            fail "the README's first block is not ./run.sh and ./test.sh: $(cat "$block")"
        if may_install ./run.sh "${BUILD_PACKAGES[@]}"; then run_and_close "$first"; fi
        ;;
    'scripts/chroot_test.sh '*) stage "Not run here, being the clean room's own run: $(paste -sd ';' "$block")" ;;
    'core/ '*) ;; # the list of folders
    'cmake --preset test '* | 'ctest --preset test '* | 'QT_QPA_PLATFORM=offscreen '*) run_block "$block" "test block" ;;
    'cmake --preset bench '* | 'build-bench/'* | 'bench/startup/'*) run_block "$block" "benchmark block" ;;
    *)
        [ "$section" = "## Installing" ] ||
            fail "the README's block '$first' under '$section' is one this script does not know how to run"
        ;;
    esac
done <"$scratch/readme/blocks"

if may_install scripts/screenshot.sh "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"; then
    stage "scripts/screenshot.sh"
    scripts/screenshot.sh "$scratch/shot.png" >"$scratch/shot.log" 2>&1 ||
        fail "scripts/screenshot.sh failed: $(tail -n 30 "$scratch/shot.log")"
    [ "$(identify -format '%wx%h' "$scratch/shot.png")" = "$(identify -format '%wx%h' docs/quorvane.png)" ] ||
        fail "scripts/screenshot.sh saved $(identify -format '%wx%h' "$scratch/shot.png"), the README's picture is $(identify -format '%wx%h' docs/quorvane.png)"
    stage "Done: every command of the README ran as written"
else
    stage "Done: the README's commands ran as written, but those left out above"
fi
