#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the core's
# unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, a bounded
# fuzzing run, then the whole suite of the normal build. Exits non-zero on the
# first failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

echo "== Core unit tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_UI=OFF -DQUORVANE_BENCH=OFF \
    -DQUORVANE_SANITIZE=address,undefined >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== Fuzzing the reading of numerals for 30 s"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUORVANE_UI=OFF -DQUORVANE_BENCH=OFF -DQUORVANE_FUZZ=ON \
    -DQUORVANE_SANITIZE=address,undefined,fuzzer-no-link >/dev/null
cmake --build build-fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# New inputs go to the scratch folder; the corpus kept in the repository stays as it is.
if ! build-fuzz/fuzz/quorvane_konvert_fuzzer "$corpus" fuzz/corpus -seed=1 -max_total_time=30 \
    -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1; then
    cat build-fuzz/fuzz.log
    exit 1
fi
tail -n 1 build-fuzz/fuzz.log

echo "== All tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure
