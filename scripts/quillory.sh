#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds quillory, then starts it (run) or runs
# every test (test). Usage: bash scripts/quillory.sh run|test
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev fonts-comic-neue fonts-liberation fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
        { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

case "$what" in
run)
    exec build/quillory
    ;;
test)
    export QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    ctest --test-dir build --output-on-failure --timeout 120 -j "$(nproc)"
    ;;
*)
    echo "usage: bash scripts/quillory.sh run|test" >&2
    exit 2
    ;;
esac
