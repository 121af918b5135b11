#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the picture of the rulers that software centres show, from the program itself on a
# private Xvfb, so that it never drifts from what Linomet looks like.
#   tools/screenshot.sh [linomet binary] [output png]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$top/build/src/app/linomet}
output=${2:-$top/build/screenshots/linomet-rulers.png}
# Software centres show pictures at 16:9; this size leaves the rulers their real size.
width=1024 height=576

work=$(mktemp -d)
cleanup() {
    [[ -n ${linomet:-} ]] && kill "$linomet" 2>/dev/null || true
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${width}x${height}x24" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_SCALE_FACTOR
export LANG=C.UTF-8 LC_ALL=C.UTF-8

xsetroot -solid '#5d7186'
"$program" &
linomet=$!
for title in hRuler vRuler; do
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
done
# A first start shows the about page beside the rulers; the picture is of the rulers.
help=$(xdotool search --sync --onlyvisible --name '^Linomet Help$' | head -1)
xdotool windowfocus --sync "$help" key --clearmodifiers ctrl+w
# Both rulers, grouped as they start, aligned at one corner of a measurement (the key O), the
# pointer at the other, where the read-outs show it.
ruler=$(xdotool search --onlyvisible --name '^hRuler$')
xdotool mousemove 180 150 windowfocus --sync "$ruler" sleep 0.3 key o
xdotool mousemove 604 392
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window root -depth 8 "$output"
xdotool key --clearmodifiers ctrl+q
wait "$linomet" || true
linomet=
echo "$output"
