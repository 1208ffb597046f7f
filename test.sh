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

stage "The core's and the window's tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize

stage "Fuzzing the reading of numerals for 30 s"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# New inputs go to the scratch folder; the corpus kept in the repository stays as it is.
if ! build-fuzz/fuzz/quorvane_konvert_fuzzer "$corpus" fuzz/corpus -seed=1 -max_total_time=30 \
    -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1; then
    cat build-fuzz/fuzz.log
    exit 1
fi
tail -n 1 build-fuzz/fuzz.log

stage "All tests"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test
stage "Done"
