#!/usr/bin/env bash
# The launcher with a pupil folder it cannot use: it says in one line what is
# wrong (not a folder, cannot be made, cannot be written), ends with a
# non-zero code and does not start the trainer. Where the trainer cannot reach
# a display, the launcher passes on its one line and makes no pupil folder.
# The folders that cannot be written are tried so that root cannot write them
# either: a folder of /proc takes no files. A stand-in trainer answers the
# display check as told and notes the folder it was started in.
# Usage: bash tests/launcher.sh packaging/quillory-start
set -u
launcher=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/trainer" <<'TRAINER'
#!/bin/sh
if [ "${1:-}" = --check-display ]; then
    [ "$DISPLAY_REACHED" = yes ] && exit 0
    echo "quillory needs a graphical desktop: the X display :7391 cannot be reached." >&2
    exit 1
fi
pwd >"$STARTED"
TRAINER
chmod +x "$work/trainer"
: >"$work/a file"

failures=0
# check <case> <folder> <display reached: yes|no> <line wanted, or "started">
check() {
    local name=$1 folder=$2 reached=$3 wanted=$4
    rm -f "$work/started"
    (cd "$work" && DISPLAY_REACHED=$reached STARTED="$work/started" QUILLORY_PROGRAM="$work/trainer" \
        sh "$launcher" "$folder" >"$work/said" 2>&1 </dev/null)
    local code=$? wrong=""
    if [ "$wanted" = started ]; then
        [ "$code" -eq 0 ] || wrong+=" exit code $code;"
        [ "$(cat "$work/started" 2>/dev/null)" = "$work/$folder" ] || wrong+=" the trainer did not start in $work/$folder;"
        [ -z "$(ls -A "$work/$folder" 2>/dev/null)" ] || wrong+=" the write check left a file behind;"
    else
        [ "$code" -ne 0 ] || wrong+=" exit code 0;"
        [ ! -e "$work/started" ] || wrong+=" the trainer started;"
        [ "$(cat "$work/said")" = "$wanted" ] || wrong+=" not the one line wanted: $wanted;"
    fi
    if [ -n "$wrong" ]; then
        echo "FAIL $name:$wrong"
        echo "--- said:"; cat "$work/said"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

check "a file named as the folder" "a file" yes \
    "quillory: the pupil folder $work/a file is not a folder; name a folder, or move the file away."
check "a folder under a file" "a file/pupils" yes \
    "quillory: the pupil folder $work/a file/pupils cannot be made (Not a directory); name another folder."
check "a folder that takes no files" /proc/self yes \
    "quillory: the pupil folder /proc/self cannot be written; name a folder you can write in."
check "no display" "class 4b" no \
    "quillory needs a graphical desktop: the X display :7391 cannot be reached."
[ ! -e "$work/class 4b" ] || { echo "FAIL the folder was made with no display"; failures=$((failures + 1)); }
check "a new folder named from where the launcher starts" "-class 4b" yes started

[ "$failures" -eq 0 ]
