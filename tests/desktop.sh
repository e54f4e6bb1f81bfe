#!/usr/bin/env bash
# The trainer on a real X server (Xvfb): every window it opens, the title
# screen and a message box, carries the program's icon at sizes up to 64 px
# only; a start in a login that gives no runtime folder says nothing, also
# where another user's runtime folder stands where the trainer would make its
# own, which it neither uses nor writes in, and whose stand-in it removes
# when it ends, by a signal or not, under a TMPDIR named relatively too; a
# file named as the pupil folder is refused in one line and a box whose OK
# ends the trainer with code 1; and a server that refuses authorization is
# named as the cause in the one line, and not at all when another platform
# then starts. Another user's desktop is stood in for by a server that wants
# a cookie the trainer is not given.
# Usage: bash tests/desktop.sh build/quillory
set -u
# A missing tool fails the test: it never passes without having looked.
for tool in Xvfb xauth xwininfo xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool is not installed (xvfb, xauth, x11-utils, xdotool)"; exit 1; }
done
program=$(realpath "$1")
work=$(mktemp -d)
servers=()
started=()
finish() {
    local pid
    for pid in "${started[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
# A sanitizer build's start that ends by itself is checked for leaks; on X,
# Qt asks libdbus for the session bus, which keeps a buffer to the end.
printf 'leak:libdbus-1.so\n' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0
# The sanitizer runtimes of clang up to 16 (and GCC up to 13) misread some heap
# blocks as an old glibc's thread-local storage header in their __tls_get_addr
# interceptor, and their leak check then scans a bogus range and crashes at
# exit, depending only on where blocks land. Leaks are still checked without it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0

# server <name> [Xvfb options...]: starts a server on a free display and sets
# the variable named to its display.
server() {
    local name=$1 fifo=$work/$1.display
    shift
    mkfifo "$fifo"
    # -noreset: a server whose last client leaves (a trainer ended, one look
    # of xwininfo) starts itself over, and refuses whoever connects meanwhile.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 "$@" 3>"$fifo" >"$work/$name.said" 2>&1 &
    servers+=($!)
    local number
    # One that cannot listen tries every display number and says so for each,
    # some hundred thousand lines: its last ones give the reason.
    read -r -t 60 number <"$fifo" ||
        { echo "FAIL Xvfb did not start; the last it said:"; printf '%s\n' "$(tail -n 6 "$work/$name.said")"; exit 1; }
    printf -v "$name" ':%s' "$number"
}
open="" guarded=""
server open
: >"$work/empty"
xauth -q -f "$work/cookies" add ":0" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null ||
    { echo "FAIL xauth could not write the guarded server's cookie"; exit 1; }
server guarded -auth "$work/cookies"

failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

# windows <pid>: the windows that process shows on the open server, its title
# screen or a box. Only a window already mapped counts: the server takes the
# requests in order, so every property set before the window was shown, its
# icon with them, is there by then; and only that process's own, so a window
# of the start before, not yet taken down by a busy server, is never taken for
# one of this start.
windows() {
    local window
    for window in $(DISPLAY=$open xwininfo -root -children 2>/dev/null |
        awk '/\("quillory" "quillory"\)/ { print $1 }'); do
        DISPLAY=$open xprop -id "$window" -notype _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID = $1" &&
            DISPLAY=$open xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' &&
            echo "$window"
    done
}
# check_icons <case> <folder> [answer]: starts the trainer on the open server
# with the folder, waits for its window and checks the icon every window
# carries; then ends the trainer, or with `answer` presses Enter in its window
# (a box's OK) as a user would and sets `ended` to the code the trainer ends with.
ended=""
temporary=$work  # the trainer's TMPDIR, taken from $work, where it starts
check_icons() {
    local name=$1 folder=$2 answer=${3:-} tries shown="" window sizes before=$failures
    (cd "$work" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR DISPLAY="$open" \
        XAUTHORITY="$work/empty" TMPDIR="$temporary" "$program" "$folder" >"$work/said" 2>&1 </dev/null) &
    local pid=$!
    started+=("$pid")
    # The window comes when the trainer has started: up to a minute for a first
    # start of a sanitizer build, read from disk on a loaded machine; no
    # longer than the trainer runs.
    for ((tries = 0; tries < 600; tries++)); do
        shown=$(windows "$pid")
        [ -n "$shown" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$shown" ] || { fail "$name: no window came"; cat "$work/said"; }
    for window in $shown; do
        sizes=$(DISPLAY=$open xprop -id "$window" -notype _NET_WM_ICON |
            sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | tr '\n' ' ')
        [ "$sizes" = "16x16 24x24 32x32 48x48 64x64 " ] ||
            fail "$name: window $window carries the icon at sizes '$sizes', not 16 to 64 px"
    done
    if [ -n "$answer" ] && [ -n "$shown" ]; then
        DISPLAY=$open xdotool windowfocus "${shown%%$'\n'*}" key Return
        for ((tries = 0; tries < 600; tries++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    ended=$?
    [ $failures -gt "$before" ] || echo "ok   $name"
}

check_icons "the title screen carries the icon up to 64 px" "$work/pupils"
[ -d "$work/pupils" ] || fail "the pupil folder was not made"
# Regression: with no XDG_RUNTIME_DIR Qt warned of it on every start.
[ ! -s "$work/said" ] || fail "the title screen's start said: $(cat "$work/said")"

# A runtime folder that another user made beforehand where the trainer would
# make its own: as root, one of nobody's open to all; otherwise a link to a
# folder open to all, which is no folder of the user's own either.
user=$(id -un)
shared=$work/shared
foreign=$shared/runtime-$user
mkdir -p "$shared/open"
if [ "$(id -u)" -eq 0 ]; then
    mkdir "$foreign" && chmod 777 "$foreign" && chown nobody "$foreign"
else
    chmod 777 "$shared/open" && ln -s "$shared/open" "$foreign"
fi || { echo "FAIL the foreign runtime folder could not be made"; exit 1; }
foreign_was=$(stat -L -c '%a %U' "$foreign")
# untouched <case> <said>: the trainer, ended, said exactly that (nothing of a
# runtime folder), left the other user's runtime folder as it was, and left
# no folder of its own beside it.
untouched() {
    local before=$failures
    [ "$(cat "$work/said")" = "$2" ] || fail "$1: the trainer said: $(cat "$work/said")"
    # Regression: another user's runtime folder was taken as the trainer's own.
    [ "$(stat -L -c '%a %U' "$foreign")" = "$foreign_was" ] && [ -z "$(ls -A "$foreign/")" ] ||
        fail "$1: the trainer changed or wrote in another user's runtime folder: $(ls -ld "$foreign/") $(ls -A "$foreign/")"
    [ "$(ls -A "$shared")" = "$(printf 'open\nruntime-%s' "$user")" ] ||
        fail "$1: the trainer left in its temporary folder: $(ls -A "$shared")"
    [ $failures -gt "$before" ] || echo "ok   $1"
}
# Named relatively, the temporary folder is still where the trainer looks
# once it has moved on to the pupil folder.
temporary=shared
check_icons "beside another user's runtime folder, the title screen carries the icon too" "$work/pupils"
# Regression: under a relative TMPDIR its own folder was left after a signal.
untouched "a trainer ended by a signal leaves another user's runtime folder as it was, and nothing of its own" ""
temporary=$shared
: >"$work/a file"
check_icons "the box refusing a file named as the folder carries it too" "$work/a file" answer
[ "$ended" = 1 ] || fail "the trainer refusing a file named as the folder ended with code $ended once its box was answered, not 1"
untouched "the refusal is one line, and a trainer ending so leaves no runtime folder behind" \
    "quillory: the pupil folder $work/a file is not a folder; name a folder, or move the file away."

# Bounded, should the server let it in after all.
timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$guarded" XAUTHORITY="$work/empty" \
    "$program" "$work/guarded" >"$work/said" 2>&1 </dev/null
code=$?
wanted="quillory needs a graphical desktop: the X display $guarded refused authorization to $user (started through su or sudo?): start quillory as the desktop's own user, or let $user in with \`xhost +si:localuser:$user\` from the desktop."
if [ $code -ne 1 ] || [ "$(cat "$work/said")" != "$wanted" ] || [ -e "$work/guarded" ]; then
    fail "a server refusing authorization: code $code, no folder wanted, and one line wanted:
$wanted
got:
$(cat "$work/said")"
else
    echo "ok   a server refusing authorization is named as the cause"
fi

# X refused, then the offscreen platform started: nothing is said of X.
env -u WAYLAND_DISPLAY DISPLAY="$guarded" XAUTHORITY="$work/empty" "QT_QPA_PLATFORM=xcb;offscreen" \
    "$program" "$work/fallback" >"$work/said" 2>&1 </dev/null &
pid=$!
started+=("$pid")
# The folder is made once a platform has started.
for ((tries = 0; tries < 600; tries++)); do
    [ -d "$work/fallback" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ ! -d "$work/fallback" ] || [ -s "$work/said" ]; then
    fail "after X refused and another platform started: the folder not made, or said: $(cat "$work/said")"
else
    echo "ok   nothing is said of a refusing X server once another platform started"
fi

[ "$failures" -eq 0 ]
