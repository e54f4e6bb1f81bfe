#!/usr/bin/env bash
# The trainer started as the applications menu starts it, against a bare Qt
# window showing one line (barewindow), on an X server of the bench's own
# (Xvfb): the build installed, stripped, into a temporary folder, and the
# command its desktop entry's Exec line names timed to its first paint by
# xfirstpaint_bench, both in turn, fresh processes each round. The trainer
# makes its pupil folder in a temporary home, so nothing of the user's is
# touched.
# Usage: bash bench/menustart.sh [build folder] [runs]   (build/ and 41 by default)
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-41}
for tool in Xvfb "$build/bench/xfirstpaint_bench" "$build/bench/barewindow"; do
    command -v "$tool" >/dev/null || { echo "menustart: $tool is missing (Xvfb: apt-get install xvfb; the bench: libxcb-damage0-dev, then build it)" >&2; exit 1; }
done
work=$(mktemp -d)
server=""
finish() {
    [ -z "$server" ] || kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

cmake --install "$build" --strip --prefix "$work/prefix" --component trainer >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$work/prefix/share/applications/quillory.desktop")
# The entry quotes a path holding a blank; this one holds none.
trainer=${exec_line//\"/}

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
read -r number <"$work/display"
mkdir -p "$work/home"
echo "menu entry: Exec=$exec_line"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" HOME="$work/home" \
    "$build/bench/xfirstpaint_bench" "$runs" "bare Qt window" "$build/bench/barewindow" "trainer from the menu" "$trainer"
