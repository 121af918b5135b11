#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times each step from a request to the desktop portal to an overlay showing its frame, in
# a headless Wayland session of its own (see tests/support/wayland/wayland-session.sh).
# Run as root after a build: tools/bench-portal.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
bench=$build/bench/portal/portal_frame_bench
[[ -x $bench ]] || { echo "build $bench first"; exit 1; }

dir=$(mktemp -d)
coproc session { exec "$top/tests/support/wayland/wayland-session.sh" "$dir"; }
# The session's own script ends everything it started when told to.
end_session() {
    [[ -z ${pid:-} ]] || kill "$pid"
    wait "$session_PID" 2>/dev/null || true
    rm -rf "$dir"
}
trap end_session EXIT

vars=()
while read -r line <&"${session[0]}"; do
    case $line in
    ready\ *) pid=${line#ready } && break ;;
    *=*) vars+=("$line") ;;
    *) echo "$line" ;;
    esac
done
[[ -n ${pid:-} ]] || { echo "the Wayland session did not start"; exit 1; }
nsenter --target "$pid" --mount --net -- env "${vars[@]}" HOME="$dir" QT_QPA_PLATFORM=xcb "$bench"
