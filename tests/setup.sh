#!/usr/bin/env bash
# The stand-ins' texts and the lines wanted are meant to stay unexpanded.
# shellcheck disable=SC2016
# The set-up script on a machine where setting up fails: it must stop at once
# with one line saying what failed and what to do, and configure and build
# nothing; a mistyped command must do nothing at all. Where it goes on, run
# hands its words to the trainer, and a build with nothing to do says nothing.
# The script runs as a copy in a folder of its own, with apt-get, sudo,
# dpkg-query, id, locale, locale-gen, cmake and ctest standing in on PATH, so
# that nothing on the machine or in the real build is touched; the fake id
# makes the script take the sudo path even under root. The stand-in cmake
# "builds" a stand-in trainer that notes its words and where it started.
# The work folder, setup.work, is made anew in the folder named (the build's,
# under ctest, which ends a test past its time too hard for it to clean up),
# else in the temporary folder.
# Usage: bash tests/setup.sh scripts/quillory.sh [folder]
set -u
if [ $# -gt 1 ]; then
    work=$2/setup.work
    rm -rf "$work" && mkdir "$work" || { echo "FAIL the work folder $work could not be made"; exit 1; }
else
    work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/scripts" "$work/bin" "$work/here"
cp "$1" "$repo/scripts/quillory.sh"

fake() {
    printf '#!/bin/sh\necho "${0##*/} $*" >>"$FAKE_LOG"\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
# Asked as the script asks, for every package at once (-W -f FORMAT PACKAGE...).
# FAKE_PACKAGES=mixed: g++ was removed, its settings kept; cmake was never
# installed, so dpkg does not list it and fails, as for any it has never seen.
# FAKE_PACKAGES=held: cmake is installed and held back from upgrades.
fake dpkg-query 'shift 2
[ "$FAKE_PACKAGES" = missing ] && exit 1
for p; do
    case "$FAKE_PACKAGES:$p" in
    mixed:cmake) ;;
    mixed:g++) echo "$p deinstall ok config-files" ;;
    held:cmake) echo "$p hold ok installed" ;;
    *) echo "$p install ok installed" ;;
    esac
done
[ "$FAKE_PACKAGES" != mixed ]'
fake apt-get 'echo "apt-get sees DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >>"$FAKE_LOG"; exit "$FAKE_APT"'
# Like sudo, it starts its command in an environment of its own; it runs only
# what goes through env (apt-get, a stand-in), so nothing of the machine's.
fake sudo '[ "$FAKE_SUDO" = 0 ] || { echo "sudo: 3 incorrect password attempts" >&2; exit "$FAKE_SUDO"; }
[ "$1" = env ] || exit 0
exec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" FAKE_APT="$FAKE_APT" "$@"'
fake id '[ "$1" = -u ] && echo "$FAKE_UID"; exit 0'
# FAKE_LOCALE=all: every locale there is listed, de_DE.utf8 near the start,
# so a reader that stops at it leaves the lister writing into a closed pipe.
fake locale '[ "$FAKE_LOCALE" = missing ] || echo de_DE.utf8; echo C.utf8
if [ "$FAKE_LOCALE" = all ]; then seq -f "xx_XX%g.utf8" 100000; fi'
fake locale-gen 'exit 1'
# The stand-in trainer notes each word it was given, in brackets, so words run
# together or split apart show.
cat >"$work/trainer" <<'EOF'
#!/bin/sh
printf quillory >>"$FAKE_LOG"
for word in "$@"; do printf ' [%s]' "$word" >>"$FAKE_LOG"; done
echo >>"$FAKE_LOG"
pwd >>"$FAKE_LOG"
echo "trainer sees TMPDIR=${TMPDIR:-}" >>"$FAKE_LOG"
EOF
chmod +x "$work/trainer"
fake cmake 'case " $* " in *" --build "*)
    echo "cmake builds with TMPDIR=$TMPDIR" >>"$FAKE_LOG"
    mkdir -p "$2"
    cp "$(dirname "$0")/../trainer" "$2/quillory" ;;
esac
case " $* " in *" -n "*) [ "$FAKE_WORK" = none ] && echo "ninja: no work to do." ;; esac
exit 0'
fake ctest 'echo "ctest sees TMPDIR=$TMPDIR XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" >>"$FAKE_LOG"; exit "$FAKE_CTEST"'

failures=0
# check <case> <code wanted> <last line wanted (a grep pattern)> <cmake run: yes|no>
#       <FAKE_...=value settings...> -- <arguments of the script>
check() {
    local name=$1 code=$2 last=$3 built=$4
    shift 4
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    rm -rf "$repo/build"
    # A build with nothing to do is one configured before.
    case " ${settings[*]} " in *" FAKE_WORK=none "*) mkdir "$repo/build" && : >"$repo/build/CMakeCache.txt" ;; esac
    : >"$work/log"
    rm -rf "$work/tmp" && mkdir "$work/tmp"
    (cd "$work/here" && env FAKE_PACKAGES=installed FAKE_APT=0 FAKE_SUDO=0 FAKE_UID=0 FAKE_LOCALE=made \
        FAKE_WORK=some FAKE_CTEST=0 PATH="$work/bin:$PATH" TMPDIR="$work/tmp" "${settings[@]}" FAKE_LOG="$work/log" \
        bash "$repo/scripts/quillory.sh" "$@" >"$work/out" 2>"$work/err" </dev/null)
    local got=$?
    local said
    said=$(cat "$work/out" "$work/err" | tail -n 1)
    local wrong=""
    [ "$got" -eq "$code" ] || wrong+=" exit code $got, not $code;"
    echo "$said" | grep -q -- "$last" || wrong+=" last line not matching '$last';"
    if [ "$built" = no ]; then
        ! grep -q '^cmake' "$work/log" || wrong+=" cmake ran;"
        [ ! -e "$repo/build" ] || wrong+=" build/ was made;"
    else
        grep -q '^cmake --build' "$work/log" || wrong+=" nothing was built;"
    fi
    # Regression: every test run left its runtime folder behind.
    [ -z "$(ls -A "$work/tmp")" ] || wrong+=" left in the temporary folder: $(ls -A "$work/tmp");"
    if [ -n "$wrong" ]; then
        echo "FAIL $name:$wrong"
        echo "--- said:"; cat "$work/out" "$work/err"; echo "--- ran:"; cat "$work/log"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

usage='^usage: bash scripts/quillory.sh run \[folder\] | test | asan$'
check "a mistyped command prints the usage and does nothing else" 2 "$usage" no -- tset
grep -q . "$work/log" && { echo "FAIL the mistyped command asked for packages"; failures=$((failures + 1)); }
check "help prints the usage" 0 "$usage" no -- --help
grep -q . "$work/log" && { echo "FAIL help asked for packages"; failures=$((failures + 1)); }
check "a word after test prints the usage and does nothing else" 2 "$usage" no -- test foo
check "a word after asan prints the usage and does nothing else" 2 "$usage" no -- asan --help

check "an install that fails as root stops before the build" 1 \
    '^quillory: could not install .*qt6-base-dev.* (see the messages above); install them with `apt-get install cmake ninja-build .*` and run this again\.$' \
    no FAKE_PACKAGES=missing FAKE_APT=100 -- test
# Regression: one who may not use sudo was only told to use it.
check "an install sudo refuses stops before the build" 1 \
    '^quillory: could not install .* (see the messages above); install them with `sudo apt-get install cmake .*` and run this again; if you may not use sudo, ask whoever administers this machine to install them, or run `apt-get update && apt-get install cmake .*` as root\.$' \
    no FAKE_PACKAGES=missing FAKE_UID=1000 FAKE_SUDO=1 -- run
# Regression: sudo's own messages were dropped, and a second round of prompts followed.
grep -qx 'sudo: 3 incorrect password attempts' "$work/err" || { echo "FAIL sudo's messages were not shown"; failures=$((failures + 1)); }
[ "$(grep -c '^sudo' "$work/log")" -eq 1 ] || { echo "FAIL sudo was asked again after refusing"; cat "$work/log"; failures=$((failures + 1)); }
# Regression: sudo dropped DEBIAN_FRONTEND, and debconf fell back to asking.
# The install fails for old package lists (100), so the lists are read again.
for apt in 0 100; do
    check "an install through sudo asks nothing (apt-get ending with $apt)" 1 \
        '^quillory: could not install .*; install them with `sudo apt-get' no FAKE_PACKAGES=missing FAKE_UID=1000 \
        FAKE_APT=$apt -- run
    # The install, and with 100 the update of the lists that follows it.
    [ "$(grep '^apt-get sees' "$work/log")" = "$(yes 'apt-get sees DEBIAN_FRONTEND=noninteractive' | head -n $((apt ? 2 : 1)))" ] ||
        { echo "FAIL apt-get ran through sudo without DEBIAN_FRONTEND=noninteractive"; cat "$work/log"; failures=$((failures + 1)); }
done
# A machine without sudo: the stand-ins and the few tools the script uses
# until it stops, and no sudo, whether or not this machine has one.
mkdir "$work/nosudo"
for tool in "$work"/bin/*; do [ "${tool##*/}" = sudo ] || ln -s "$tool" "$work/nosudo/"; done
for tool in bash dirname grep; do ln -s "$(command -v "$tool")" "$work/nosudo/"; done
check "an install with no sudo stops before the build" 1 \
    '^quillory: cannot install .*qt6-base-dev.*: sudo is not installed; run this script as root, or install sudo first\.$' \
    no FAKE_PACKAGES=missing FAKE_UID=1000 PATH="$work/nosudo" -- run
check "an install that leaves the packages missing stops before the build" 1 \
    '^quillory: could not install .*; install them with `apt-get install .*` and run this again\.$' \
    no FAKE_PACKAGES=missing -- test
# The tests' own X server and the tools that read its windows, press its keys
# and make its cookies are installed for the tests, and only for them.
for package in xvfb x11-utils xauth xdotool; do
    grep -q "^apt-get install .* $package\( \|\$\)" "$work/log" ||
        { echo "FAIL test did not install $package"; cat "$work/log"; failures=$((failures + 1)); }
done
check "only the packages not installed are asked for, a removed one among them" 1 \
    '^quillory: could not install cmake g++; install them with `apt-get install cmake g++` and run this again\.$' \
    no FAKE_PACKAGES=mixed -- run
# Regression: a package on hold was counted as missing, installed again, and
# then reported as one that could not be installed.
check "a package on hold is installed: nothing is asked for and the build goes on" 0 . yes FAKE_PACKAGES=held \
    FAKE_UID=1000 -- test
grep -E '^(sudo|apt-get)' "$work/log" && { echo "FAIL a package on hold was asked for"; failures=$((failures + 1)); }
check "an install for run that leaves the packages missing stops before the build" 1 \
    '^quillory: could not install .*; install them with `apt-get install .*` and run this again\.$' \
    no FAKE_PACKAGES=missing -- run
grep -E "^apt-get install .* (xvfb|x11-utils|xauth|xdotool|locales)( |\$)" "$work/log" &&
    { echo "FAIL run installed what only the tests need"; failures=$((failures + 1)); }
check "a locale that cannot be made stops before the build" 1 \
    '^quillory: could not make the de_DE.UTF-8 locale (see the messages above); enable it in /etc/locale.gen, run locale-gen, and run this again' \
    no FAKE_LOCALE=missing FAKE_UID=1000 FAKE_SUDO=1 -- test
check "a machine with every locale made goes on to the build" 0 . yes FAKE_LOCALE=all FAKE_UID=1000 FAKE_SUDO=1 -- test
grep -q '^locale-gen' "$work/log" && { echo "FAIL the locale was made again"; failures=$((failures + 1)); }
# The stand-ins let a set-up that succeeds go on to the build.
check "a machine already set up goes on to the build" 0 . yes -- test
check "a build with nothing to do says nothing" 0 '^$' yes FAKE_WORK=none -- test
[ -s "$work/out" ] || [ -s "$work/err" ] && { echo "FAIL the build with nothing to do said:"; cat "$work/out" "$work/err"; failures=$((failures + 1)); }
check "tests that fail leave no runtime folder behind" 8 '^$' yes FAKE_WORK=none FAKE_CTEST=8 -- test

# Regression: a relative TMPDIR was looked for in the checkout, where the script
# moves first; it names a folder in the caller's, as it does for the trainer.
mkdir "$work/here/scratch"
scratch=$work/here/scratch
# tests_given <case> <TMPDIR given> <TMPDIR the tests get> <folder their runtime folder is made in>
tests_given() {
    local name=$1 seen
    check "$name" 0 '^$' yes FAKE_WORK=none TMPDIR="$2" -- test
    seen=$(grep '^ctest sees' "$work/log")
    [[ $seen == "ctest sees TMPDIR=$3 XDG_RUNTIME_DIR=$4/"tmp.* ]] ||
        { echo "FAIL $name: $seen"; failures=$((failures + 1)); }
}
tests_given "a relative TMPDIR is the caller's folder for the tests" scratch "$scratch" "$scratch"
tests_given "an empty TMPDIR is left to mean the system's temporary folder" "" "" /tmp
check "a relative TMPDIR is the caller's folder for the build and the trainer" 0 . yes TMPDIR=scratch -- run
[ "$(grep -E '^(cmake builds|trainer sees)' "$work/log" | sort -u)" = "cmake builds with TMPDIR=$scratch
trainer sees TMPDIR=$scratch" ] ||
    { echo "FAIL the build and the trainer were not given the caller's scratch as a whole path:"; cat "$work/log"; failures=$((failures + 1)); }
[ -z "$(ls -A "$scratch")" ] || { echo "FAIL left in scratch: $(ls -A "$scratch")"; failures=$((failures + 1)); }
# Regression: mktemp's own message was the last word.
check "a TMPDIR that names no folder stops the tests with what to do" 1 \
    "^quillory: could not make the tests' runtime folder in .*/here/nowhere (see the message above); name a folder you may write in as TMPDIR, or leave TMPDIR unset, and run this again\.$" \
    yes TMPDIR=nowhere -- test

# run_hands <case> <words after run...>: the trainer gets exactly those words,
# started where the script was started.
run_hands() {
    local name=$1
    shift
    check "$name" 0 '^$' yes FAKE_WORK=none -- run "$@"
    local wanted=quillory word
    for word in "$@"; do wanted+=" [$word]"; done
    wanted+=$'\n'$work/here
    [ "$(grep -A1 '^quillory' "$work/log")" = "$wanted" ] ||
        { echo "FAIL $name: the trainer was not started with '$*' in $work/here"; cat "$work/log"; failures=$((failures + 1)); }
}
run_hands "run --help is the trainer's help" --help
run_hands "run with a relative folder holding a blank" "class 4b"
run_hands "run with a folder after --" -- -class
run_hands "run with no word starts the trainer with none"
run_hands "run hands on every word, each whole" "class 4b" --version "  "

[ "$failures" -eq 0 ]
