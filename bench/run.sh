#!/usr/bin/env bash
# Measures the game: first the micro-benchmarks (medians of repeated runs), then
# the real window side by side with a bare Qt window of the same size and the
# same 10 ms timer, under Xvfb: start to first shown window, CPU time while
# idle, peak memory. Rounds alternate the order of the two programs; the
# figures are medians over the rounds.
#
# Usage: bench/run.sh [build-dir]   (default build-bench)
#   ROUNDS=5         rounds of the window measurements
#   IDLE_SECONDS=10  length of the idle spell
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
rounds=${ROUNDS:-5}
idle=${IDLE_SECONDS:-10}

if ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb dbus
fi

# A desktop session has its message bus running. Without one, the toolkit's
# accessibility bridge tries to start a bus at the first text a program sets,
# which the game pays before its window shows and the bare window after.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "$0" "$@"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVU_SANITIZE=OFF -DDORVU_BENCH=ON \
    >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
    --target veltdorvu dorvu_bench dorvu_bare dorvu_firstmap >/dev/null

echo "== micro-benchmarks: median of 9 repetitions"
QT_QPA_PLATFORM=offscreen "$build/bench/dorvu_bench" --benchmark_repetitions=9 \
    --benchmark_display_aggregates_only=true 2>&1 |
    grep -Ev '_(mean|stddev|cv) '

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || {
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

game=("$build/veltdorvu")
bare=("$build/bench/dorvu_bare")
measure() { # name, program...: appends one line of figures to $work/<name>
    local name=$1
    shift
    "$build/bench/dorvu_firstmap" "$idle" "$@" >>"$work/$name"
}

echo
echo "== windows under Xvfb: $rounds rounds, idle spell ${idle} s"
# One unmeasured start of each warms the disk and font caches.
"$build/bench/dorvu_firstmap" 0 "${game[@]}" >/dev/null
"$build/bench/dorvu_firstmap" 0 "${bare[@]}" >/dev/null
for round in $(seq "$rounds"); do
    if ((round % 2)); then
        measure game "${game[@]}"
        measure bare "${bare[@]}"
    else
        measure bare "${bare[@]}"
        measure game "${game[@]}"
    fi
done

median() { # file, key
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
figures() { # key: game median, bare median
    echo "$(median "$work/game" "$1") $(median "$work/bare" "$1")"
}
read -r gs bs <<<"$(figures start_ms)"
read -r gc bc <<<"$(figures idle_cpu_ms)"
read -r gm bm <<<"$(figures peak_kib)"
awk -v gs="$gs" -v bs="$bs" -v gc="$gc" -v bc="$bc" -v gm="$gm" -v bm="$bm" -v idle="$idle" '
function ratio(a, b) { return b > 0 ? sprintf("%.2fx", a / b) : "-" }
BEGIN {
    printf "%-28s %10s %10s %12s %10s\n", "median", "game", "bare", "game/bare", "target"
    printf "%-28s %10.1f %10.1f %12s %10s\n", "start to shown window, ms", gs, bs, ratio(gs, bs), "1.3x"
    printf "%-28s %10.1f %10.1f %12s %10s\n", "CPU over " idle " s idle, ms", gc, bc, ratio(gc, bc), "1.1x"
    printf "%-28s %10.1f %10.1f %+8.1f MiB %10s\n", "peak memory, MiB", gm / 1024, bm / 1024, (gm - bm) / 1024, "+6 MiB"
}'
