#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test once: the
# core's and the window's tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded fuzzing run, then the program built as
# shipped with the tests that need the real program: its tools, end to end,
# through the accessibility stack and as a package. Exits non-zero on the
# first failure. (The test preset builds and runs all of them in one build.)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)
# Each heading gives the seconds since the start.
stage() {
    echo "== ($SECONDS s) $*"
}

scratch=$(mktemp -d)
fuzz_pid=""
trap '[ -z "$fuzz_pid" ] || kill "$fuzz_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

# Configuring runs on one core, mostly probing the compiler and finding Qt, so
# the three builds are configured side by side.
stage "Configuring the sanitized build, the fuzzer's and the delivery build"
configuring=()
for preset in sanitize fuzz delivery; do
    cmake --preset "$preset" >"$scratch/configure-$preset.log" 2>&1 &
    configuring+=("$preset:$!")
done
for job in "${configuring[@]}"; do
    wait "${job#*:}" || { cat "$scratch/configure-${job%%:*}.log"; exit 1; }
done

stage "Building the core and the window under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzer"
cmake --build --preset sanitize -j "$jobs"
cmake --build --preset fuzz -j "$jobs"

# The fuzzer takes one core beside the tests from here on: they wait for
# windows, timers and a screen reader often enough to leave it that core,
# where a build beside it would only wait for it. New inputs go to the
# scratch folder; the corpus kept in the repository stays as it is.
stage "Fuzzing the reading of numerals for 30 s, beside the tests"
mkdir "$scratch/corpus"
build-fuzz/fuzz/quorvane_konvert_fuzzer "$scratch/corpus" fuzz/corpus -seed=1 -max_total_time=30 \
    -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1 &
fuzz_pid=$!

# The tests run as from the shell of an X11 desktop whose display is gone
# and whose Qt settings point elsewhere: each sets up a world of its own, so
# none may see the caller's.
from_a_desktop=(env -u WAYLAND_DISPLAY DISPLAY=:1023 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3
    QT_STYLE_OVERRIDE=Windows QT_SCALE_FACTOR=1.5 XDG_CURRENT_DESKTOP=KDE)

stage "The core's and the window's tests with AddressSanitizer and UndefinedBehaviorSanitizer"
"${from_a_desktop[@]}" ctest --preset sanitize

stage "The program as shipped: its tools, end to end, accessibility, package"
cmake --build --preset delivery -j "$jobs"
"${from_a_desktop[@]}" ctest --preset delivery

stage "The fuzzing's result"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
fuzz_pid=""
if [ "$fuzz_status" -ne 0 ]; then
    cat build-fuzz/fuzz.log
    exit 1
fi
tail -n 1 build-fuzz/fuzz.log
stage "Done"
