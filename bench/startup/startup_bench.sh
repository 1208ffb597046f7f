#!/usr/bin/env bash
# Start-up time and peak memory of the real window against a plain Qt window
# of the same make-up, under a private Xvfb. A measurement to read, not a test:
# it reports whether the targets are met but exits 0 whenever it measured.
#
# Usage: bench/startup/startup_bench.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a Release build of the project (default: build-bench at the top)
#   RUNS       timed runs of each program, at least 10 (default: 10)
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build-bench}" && pwd)
runs=${2:-10}
time_target=1.10
memory_target=1.05

if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 10)); then
    echo "RUNS must be a whole number of at least 10, not '$runs'" >&2
    exit 2
fi
probe=$build/bench/startup/quorvane_map_time
programs=(quorvane reference)
declare -A path=([quorvane]=$build/ui/quorvane
    [reference]=$build/bench/startup/quorvane_reference_window)
for file in "$probe" "${path[@]}"; do
    if [ ! -x "$file" ]; then
        echo "$file is missing; build first:" >&2
        echo "  cmake --preset bench && cmake --build --preset bench" >&2
        exit 2
    fi
done

source "$top/tests/e2e/harness.sh"
# -noreset keeps the server's state between clients, so that no run pays for
# a server reset after the one before.
start_xvfb -noreset

# Each launch gets fresh, empty home and runtime folders so that neither
# program finds caches or settings the other left behind, and a disabled
# session bus so that no bus daemon is started on the programs' behalf.
launch() {
    local home runtime
    home=$(mktemp -d "$scratch/home.XXXXXX")
    runtime=$(mktemp -d "$scratch/runtime.XXXXXX")
    chmod 0700 "$runtime"
    env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$probe" "${path[$1]}"
}

# Leaves the probe's report in $line; a program that fails to map its window
# or to end cleanly would make every figure meaningless, so it stops the run.
checked_launch() {
    if ! line=$(launch "$1"); then
        echo "$1 did not start and end cleanly: $line" >&2
        exit 1
    fi
}

declare -A times memories
measure() {
    checked_launch "$1"
    [[ $line =~ map_ms=([0-9.]+)\ maxrss_kib=([0-9]+) ]]
    times[$1]+="${BASH_REMATCH[1]} "
    memories[$1]+="${BASH_REMATCH[2]} "
    printf '  %-9s %8s ms %8.1f MiB\n' "$1" "${BASH_REMATCH[1]}" \
        "$(awk -v k="${BASH_REMATCH[2]}" 'BEGIN { print k / 1024 }')"
}

median() {
    tr ' ' '\n' <<<"$1" | grep . | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Xvfb on $DISPLAY; $runs timed runs of each after one untimed warm-up"
for program in "${programs[@]}"; do
    checked_launch "$program"
done
for ((run = 1; run <= runs; run++)); do
    echo "run $run"
    # Alternating the order keeps whichever goes second from always finding
    # the caches the first one warmed.
    if ((run % 2)); then order=(quorvane reference); else order=(reference quorvane); fi
    for program in "${order[@]}"; do
        measure "$program"
    done
done

echo "medians"
declare -A time_median memory_median
for program in "${programs[@]}"; do
    time_median[$program]=$(median "${times[$program]}")
    memory_median[$program]=$(median "${memories[$program]}")
    printf '  %-9s %8.1f ms %8.1f MiB\n' "$program" "${time_median[$program]}" \
        "$(awk -v k="${memory_median[$program]}" 'BEGIN { print k / 1024 }')"
done
echo "quorvane / reference"
ratio() {
    awk -v q="$1" -v r="$2" -v target="$4" -v what="$3" 'BEGIN {
        printf "  %-9s %6.3f (target <= %.2f: %s)\n", what, q / r, target, q / r <= target ? "met" : "missed"
    }'
}
ratio "${time_median[quorvane]}" "${time_median[reference]}" "start-up" "$time_target"
ratio "${memory_median[quorvane]}" "${memory_median[reference]}" "memory" "$memory_target"
