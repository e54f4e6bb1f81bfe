#!/usr/bin/env bash
# The trainer's build from an empty build folder, as `run` builds it the first
# time (or another target's: `all` is what `test` builds), for this checkout
# and another side by side: the builds alternate
# (this, other, this, other ...), so both meet the same load on a shared
# machine. Each build is configured as scripts/quillory.sh configures it and
# builds only the target. After each build, one source is touched and the
# target built again: what one edited file costs.
# Prints, for each build, CPU seconds (user + sys), wall seconds and the load
# average when it started.
# Needs /usr/bin/time (Debian: time).
# Usage: bash bench/buildtime.sh <other checkout> [pairs] [jobs] [edited source] [target]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
other=$(cd "$1" && pwd)
pairs=${2:-2}
jobs=${3:-$(nproc)}
edited=${4:-src/levelgames/search2.cpp}
target=${5:-quillory}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure <label> <command...>: one line of user + sys and wall seconds.
measure() {
    local label=$1
    shift
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    /usr/bin/time -f "%U %S %e" -o "$work/time" "$@" >"$work/log" 2>&1 || {
        cat "$work/log" >&2
        exit 1
    }
    awk -v label="$label" -v load="$load" '{
        printf "%-28s %8.1f CPU-s (%6.1f user + %5.1f sys) %7.1f s wall, load %s\n", label, $1 + $2, $1, $2, $3, load
    }' "$work/time"
}

build() {
    local name=$1 tree=$2 dir="$work/$1"
    rm -rf "$dir"
    cmake -S "$tree" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    measure "$name, from empty" cmake --build "$dir" --target "$target" -j "$jobs"
    touch "$tree/$edited"
    measure "$name, $(basename "$edited") edited" cmake --build "$dir" --target "$target" -j "$jobs"
    rm -rf "$dir"
}

echo "this: $here ($(git -C "$here" rev-parse --short HEAD)), other: $other ($(git -C "$other" rev-parse --short HEAD))"
echo "target $target, $(nproc) cores, $jobs jobs, $(c++ --version | head -n 1)"
for ((i = 1; i <= pairs; i++)); do
    build this "$here"
    build other "$other"
done
