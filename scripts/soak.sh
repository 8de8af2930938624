#!/usr/bin/env bash
# Soak: thousands of random games through the real window, outside the normal
# suite, built with AddressSanitizer and UndefinedBehaviorSanitizer so that a
# memory error, a leak or undefined behaviour ends the run as a failure. The
# games are shared out over parallel jobs; job k plays with seed + k.
#
# Usage: scripts/soak.sh [seed]
#   seed          replay an earlier run; without it a fresh seed is drawn
#   DORVU_GAMES   number of games in all (default 10000)
#   JOBS          parallel jobs (default: the number of cores)
#   SANITIZE=OFF  plain build instead
#   BUILD_DIR     build directory (default build-soak, or build-soak-plain)
set -euo pipefail
cd "$(dirname "$0")/.."

seed=${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
games=${DORVU_GAMES:-10000}
jobs=${JOBS:-$(nproc)}
((jobs <= games)) || jobs=$games
sanitize=${SANITIZE:-ON}
default_dir=build-soak
[ "$sanitize" = ON ] || default_dir=build-soak-plain
build=${BUILD_DIR:-$default_dir}

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVU_SANITIZE="$sanitize")
# A new build directory needs no benchmarks; an existing one keeps its choice.
[ -f "$build/CMakeCache.txt" ] || options+=(-DDORVU_BENCH=OFF)
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tst_play >/dev/null

# The suite's own environment: headless, and the sanitizers' options.
while IFS= read -r setting; do
    [ -z "$setting" ] || export "${setting?}"
done <"$build/test.env"
# One test function plays all of a job's games; lift the 5-minute limit.
export QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000))

replay="DORVU_GAMES=$games JOBS=$jobs SANITIZE=$sanitize scripts/soak.sh $seed"
echo "soak: $games games in $jobs jobs, seed $seed, sanitizers $sanitize"
echo "soak: replay with: $replay"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$(date +%s.%N)
pids=()
shares=()
for ((k = 0; k < jobs; k++)); do
    share=$((games / jobs + (k < games % jobs ? 1 : 0)))
    job_seed=$(((seed + k) % 4294967296))
    DORVU_GAMES=$share DORVU_SEED=$job_seed "$build/tests/tst_play" >"$logs/$k.log" 2>&1 &
    pids+=($!)
    shares+=("$share $job_seed")
done
failed=0
for ((k = 0; k < jobs; k++)); do
    status=0
    wait "${pids[k]}" || status=$?
    if ((status)); then
        failed=$((failed + 1))
        read -r share job_seed <<<"${shares[k]}"
        echo "soak: job $k FAILED (exit $status); its log:" >&2
        cat "$logs/$k.log" >&2
        echo "soak: replay job $k alone with:" \
            "DORVU_GAMES=$share JOBS=1 SANITIZE=$sanitize scripts/soak.sh $job_seed" >&2
    fi
done
elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
played=$(sed -n 's/.*QINFO.* \([0-9]*\) games played to the end, \([0-9]*\) quit, \([0-9]*\) events.*/\1 \2 \3/p' \
    "$logs"/*.log | awk '{ g += $1; q += $2; e += $3 } END { printf "%d games to the end, %d quit, %d events", g, q, e }')
if ((failed == 0)); then
    echo "soak: passed in ${elapsed} s: $played; seed $seed"
else
    echo "soak: $failed of $jobs jobs FAILED after ${elapsed} s, seed $seed" >&2
    exit 1
fi
