#!/usr/bin/env bash
# Sets up a Debian 12 machine, then builds the trainer and starts it (run),
# builds everything and runs every test (test), or builds everything again in
# build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test and the soak there, stopping at the first report (asan).
# Usage: bash scripts/quillory.sh run [folder] | test | asan
#
# The trainer saves and loads pupil files in its working folder: the folder
# given after run, or else a quillory folder in the user's documents folder.
# Either is made when missing (packaging/quillory-start).
#
# Warnings are errors when CI=true or QUILLORY_WERROR=ON (.ci/run sets it).
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
repo=$PWD

what=${1:-run}
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev fonts-comic-neue fonts-liberation fonts-dejavu-core
          desktop-file-utils)

# The tests also need a locale with a decimal comma, to prove that numbers
# read and print the same whatever the machine's locale: de_DE.UTF-8.
[ "$what" = run ] || packages+=(locales)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
        { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }
fi
if [ "$what" != run ] && ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
fi

werror=OFF
if [ "${CI:-}" = true ] || [ "${QUILLORY_WERROR:-}" = ON ]; then werror=ON; fi
build=build
flags=()
if [ "$what" = asan ]; then
    build=build-asan
    # No recovery: the first report ends the test. GCC's maybe-uninitialized
    # warnings are unreliable under the sanitizers' instrumentation.
    sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
    flags=("-DCMAKE_CXX_FLAGS=$sanitize -fno-omit-frame-pointer -Wno-maybe-uninitialized"
           "-DCMAKE_EXE_LINKER_FLAGS=$sanitize" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_WERROR=$werror "${flags[@]}" >/dev/null
# Running needs only the trainer; the tests need everything.
if [ "$what" = run ]; then
    cmake --build "$build" --target quillory
else
    cmake --build "$build"
fi

runtests() {
    export QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
}

case "$what" in
run)
    folder=()
    if [ $# -ge 2 ]; then
        case "$2" in /*) folder=("$2") ;; *) folder=("$caller/$2") ;; esac
    fi
    QUILLORY_PROGRAM="$repo/build/quillory" exec sh "$repo/packaging/quillory-start" "${folder[@]}"
    ;;
test)
    runtests
    ;;
asan)
    # Leaks are checked too: the program and Qt's offscreen platform leave none
    # unreachable today, so no suppressions are needed.
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
    runtests
    ;;
*)
    echo "usage: bash scripts/quillory.sh run [folder] | test | asan" >&2
    exit 2
    ;;
esac
