#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds quillory, then starts it (run), runs
# every test (test), or builds it again in build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test and the soak there, stopping at
# the first report (asan). Usage: bash scripts/quillory.sh run [folder] | test | asan
#
# The trainer saves and loads pupil files in its working folder: the folder
# given after run, or else a quillory folder in the user's documents folder.
# Either is made when missing.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
repo=$PWD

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

build=build
flags=()
if [ "$what" = asan ]; then
    build=build-asan
    # No recovery: the first report ends the test. GCC's maybe-uninitialized
    # warnings are unreliable under the sanitizers' instrumentation.
    sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
    flags=("-DCMAKE_CXX_FLAGS=$sanitize -fno-omit-frame-pointer -Wno-maybe-uninitialized"
           "-DCMAKE_EXE_LINKER_FLAGS=$sanitize")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$build"

runtests() {
    export QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
}

case "$what" in
run)
    if [ $# -ge 2 ]; then
        pupils=$2
        case "$pupils" in /*) ;; *) pupils="$caller/$pupils" ;; esac
    else
        documents=""
        command -v xdg-user-dir >/dev/null 2>&1 && documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
        [ -n "$documents" ] && [ "$documents" != "$HOME" ] || documents="$HOME/Documents"
        pupils="$documents/quillory"
    fi
    mkdir -p "$pupils"
    # Qt warns on every start when the session gives no runtime folder.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        runtime="${TMPDIR:-/tmp}/runtime-$(id -un)"
        if mkdir -p -m 700 "$runtime" 2>/dev/null; then export XDG_RUNTIME_DIR=$runtime; fi
    fi
    cd "$pupils"
    exec "$repo/build/quillory"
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
