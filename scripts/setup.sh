#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the game, then either
# opens it (run) or runs every test headless (test): once as built, then again
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

packages=(cmake g++ make qt6-base-dev fonts-dejavu-core libbenchmark-dev desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# CI holds the code to a warning-free build.
werror=OFF
[ -z "${CI:-}" ] || werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVU_WERROR=$werror -DDORVU_SANITIZE=OFF
cmake --build build --parallel "$(nproc)"

if [ "$mode" = run ]; then
    exec build/veltdorvu
fi
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Any memory error, leak or undefined behaviour fails the test that caused it.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVU_WERROR=$werror \
    -DDORVU_SANITIZE=ON -DDORVU_BENCH=OFF
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
