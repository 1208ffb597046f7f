#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core's
# and the window's tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# a bounded fuzzing run, then the whole suite of the build as shipped. Exits
# non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)
# Each heading gives the seconds since the start.
stage() {
    echo "== ($SECONDS s) $*"
}

stage "Building the core and the window with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

# The fuzzer runs beside the sanitized tests, which leave a core idle while
# they wait for windows. New inputs go to a scratch folder; the corpus kept
# in the repository stays as it is.
stage "Fuzzing the reading of numerals for 30 s, and the sanitized tests"
corpus=$(mktemp -d)
fuzzer=""
trap 'kill $fuzzer 2>/dev/null || true; rm -rf "$corpus"' EXIT
build-fuzz/fuzz/quorvane_konvert_fuzzer "$corpus" fuzz/corpus -seed=1 -max_total_time=30 \
    -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1 &
fuzzer=$!
ctest --preset sanitize
if ! wait "$fuzzer"; then
    fuzzer=""
    cat build-fuzz/fuzz.log
    exit 1
fi
fuzzer=""
tail -n 1 build-fuzz/fuzz.log

stage "All tests"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test
stage "Done"
