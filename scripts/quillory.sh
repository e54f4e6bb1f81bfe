#!/usr/bin/env bash
# Sets up a Debian 12 machine, then builds the trainer and starts it (run),
# builds everything and runs every test (test), or builds everything again in
# build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test and the soak there, stopping at the first report (asan).
# Usage: bash scripts/quillory.sh run [folder] | test | asan
#
# run hands every word after it to the trainer, started from where the script
# was: `run pupils` starts it in the pupil folder pupils, `run --help` shows
# its own usage. With no folder named it uses a quillory folder in the user's
# documents folder; either is made when missing.
#
# Every failure of the set-up ends the script at once with one line saying
# what failed and what to do; nothing is configured or built after it.
#
# Warnings are errors when CI=true or QUILLORY_WERROR=ON (.ci/run sets it).
set -euo pipefail
usage="usage: bash scripts/quillory.sh run [folder] | test | asan"

# The command is checked before anything is installed or built, so a mistyped
# one costs nothing.
what=${1:-run}
case "$what" in
run) ;;
test | asan)
    if [ $# -gt 1 ]; then
        echo "$usage" >&2
        exit 2
    fi
    ;;
-h | --help | help)
    echo "$usage"
    exit 0
    ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac

caller=$PWD
# A relative TMPDIR names a folder in the caller's folder, as the trainer takes
# it; made whole before the script moves to the checkout, it is the folder the
# user named for the build's picture tool, the tests and the trainer alike.
case ${TMPDIR:-} in
"" | /*) ;;
*) export TMPDIR=$caller/$TMPDIR ;;
esac
cd "$(dirname "$0")/.."
repo=$PWD

fail() {
    echo "quillory: $*" >&2
    exit 1
}

# The Wayland platform plugin lets the trainer start in a Wayland session that
# offers no X server; where both are offered it still prefers X
# (openDesktop in src/ui/qtplatform.cpp).
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-wayland fonts-comic-neue fonts-liberation
          fonts-dejavu-core desktop-file-utils)
# The tests also need a locale with a decimal comma, to prove that numbers
# read and print the same whatever the machine's locale: de_DE.UTF-8, made
# only for them, so starting the trainer changes nothing in the machine's
# locales; and an X server of their own, with the tools that read its
# windows, press its keys and make its cookies (tests/desktop.sh).
[ "$what" = run ] || packages+=(locales xvfb x11-utils xauth xdotool)
commalocale=de_DE.UTF-8
# The sanitizer build compiles with clang, so that every run of both builds
# compiles everything with both compilers; clang's sanitizer runtimes come
# in a package of their own.
if [ "$what" = asan ]; then packages+=(clang-14 libclang-rt-14-dev); fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
# as_root <task> <what to do> <command...>: runs the command as root (through
# sudo when not root); when it fails, says what could not be done and what to
# do, and ends the script.
needs_sudo() {
    if [ ${#sudo[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
        fail "cannot $1: sudo is not installed; run this script as root, or install sudo first."
    fi
}
as_root() {
    local task=$1 remedy=$2
    shift 2
    needs_sudo "$task"
    "${sudo[@]}" "$@" || fail "could not $task (see the messages above); $remedy"
}

# One question to dpkg for all the packages: it lists each one it knows with
# its state, and leaves out (with a complaint, and failing) any it has never
# seen. A package is installed whatever its selection: one held back from
# upgrades reads "hold ok installed"; one removed with its settings kept,
# "deinstall ok config-files", is not.
missing_packages() {
    local p states
    states=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)$'\n'
    missing=()
    for p in "${packages[@]}"; do
        [[ $states == *$'\n'"$p "+([a-z])" ok installed"$'\n'* ]] || missing+=("$p")
    done
}

missing_packages
if [ ${#missing[@]} -gt 0 ]; then
    task="install ${missing[*]}"
    if [ ${#sudo[@]} -gt 0 ]; then
        remedy="install them with \`sudo apt-get install ${missing[*]}\` and run this again; if you may not use sudo, ask whoever administers this machine to install them, or run \`apt-get update && apt-get install ${missing[*]}\` as root."
    else
        remedy="install them with \`apt-get install ${missing[*]}\` and run this again."
    fi
    echo "quillory: installing ${missing[*]}"
    # Handed through sudo, which starts its command in an environment of its
    # own: else debconf falls back to asking on the terminal, and a package
    # with a question would hold the install waiting for an answer.
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    # A machine whose package lists are old or missing needs them read first:
    # apt-get's failure (code 100) is then said again after the update. Any
    # other failure is sudo's own (a mistyped password), said at once.
    needs_sudo "$task"
    code=0
    exec 3>&1
    said=$("${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}" 2>&1 >&3) || code=$?
    exec 3>&-
    if [ "$code" -ne 0 ] && [ "$code" -ne 100 ]; then
        echo "$said" >&2
        fail "could not $task (see the messages above); $remedy"
    fi
    if [ "$code" -eq 100 ]; then
        as_root "$task" "$remedy" "${apt[@]}" update
        as_root "$task" "$remedy" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
    fi
    missing_packages
    [ ${#missing[@]} -eq 0 ] || fail "could not $task; $remedy"
fi

has_comma_locale() {
    # grep reads the whole list: one that stopped at the first match would end
    # the lister by a broken pipe, which pipefail counts as a failure.
    locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null
}
if [ "$what" != run ] && ! has_comma_locale; then
    echo "quillory: making the $commalocale locale"
    task="make the $commalocale locale"
    remedy="enable it in /etc/locale.gen, run locale-gen, and run this again."
    if ! grep -qx "$commalocale UTF-8" /etc/locale.gen 2>/dev/null; then
        if grep -qx "# *$commalocale UTF-8" /etc/locale.gen 2>/dev/null; then
            as_root "$task" "$remedy" sed -i "s/^# *\($commalocale UTF-8\)$/\1/" /etc/locale.gen
        else
            echo "$commalocale UTF-8" | as_root "$task" "$remedy" tee -a /etc/locale.gen >/dev/null
        fi
    fi
    as_root "$task" "$remedy" locale-gen
    has_comma_locale || fail "could not $task; $remedy"
fi

werror=OFF
if [ "${CI:-}" = true ] || [ "${QUILLORY_WERROR:-}" = ON ]; then werror=ON; fi
build=build
flags=()
if [ "$what" = asan ]; then
    build="build-asan"
    # No recovery: the first report ends the test.
    sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
    flags=(-DCMAKE_CXX_COMPILER=clang++-14 "-DCMAKE_CXX_FLAGS=$sanitize -fno-omit-frame-pointer"
           "-DCMAKE_EXE_LINKER_FLAGS=$sanitize" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize")
    # A build-asan/ of GCC's from before is configured afresh for clang.
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-14$' "$build/CMakeCache.txt"; then
        rm -rf "$build"
    fi
fi
configure=(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DQUILLORY_WERROR=$werror" "${flags[@]}")
if [ -f "$build/CMakeCache.txt" ]; then
    "${configure[@]}" >/dev/null || fail "configuring $build/ failed (see the messages above)."
else
    # The first configure looks over the compiler and Qt for some seconds: it says so as it goes.
    echo "quillory: configuring the build in $build/"
    "${configure[@]}" || fail "configuring $build/ failed (see the messages above)."
fi
# Running needs only the trainer; the tests need everything. A build with
# nothing to do says nothing, so the program's own line is the only one.
target=()
[ "$what" = run ] && target=(--target quillory)
uptodate() {
    cmake --build "$build" "${target[@]}" -- -n 2>/dev/null | grep -x 'ninja: no work to do\.' >/dev/null
}
if ! uptodate; then
    if [ "$what" = run ]; then
        [ -x "$build/quillory" ] || echo "quillory: compiling the trainer (the first time only: 2 to 4.5 CPU-minutes, 30 to 45 s on 8 cores, 85 s to 2 minutes on 2)"
        cmake --build "$build" "${target[@]}" || fail "building the trainer failed (see the messages above)."
    else
        cmake --build "$build" || fail "building in $build/ failed (see the messages above)."
    fi
fi

runtests() {
    export QT_QPA_PLATFORM=offscreen
    # The tests' own runtime folder (mktemp makes it the user's alone), gone
    # when the script ends, whether the tests passed or not.
    XDG_RUNTIME_DIR=$(mktemp -d) ||
        fail "could not make the tests' runtime folder in ${TMPDIR:-/tmp} (see the message above); name a folder you may write in as TMPDIR, or leave TMPDIR unset, and run this again."
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
    ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
}

case "$what" in
run)
    cd "$caller"
    exec "$repo/$build/quillory" "${@:2}"
    ;;
test)
    runtests
    ;;
asan)
    # Leaks are checked too: the program and Qt's offscreen platform leave none
    # unreachable today, so no suppressions are needed (on X, libdbus keeps one
    # buffer, which tests/desktop.sh leaves out).
    # intercept_tls_get_addr=0: the sanitizer runtimes of clang up to 16 (and
    # GCC up to 13) take a heap block that happens to lie at a certain offset
    # in its page for an old glibc's thread-local storage header in their
    # __tls_get_addr interceptor; the leak check then scans a bogus range and
    # crashes at exit ("Tracer caught signal 11"), on whichever test's blocks
    # land there. Leaks are still checked.
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
    runtests
    ;;
esac
