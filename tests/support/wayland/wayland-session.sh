#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless Wayland session for tests: sway with XWayland, and unless --no-portal the
# desktop portal with its wlroots and GTK backends on a message bus of its own.
#
#   wayland-session.sh [--no-portal] DIR
#
# Run as root. The session lives in private mount and network namespaces with a private
# /tmp (DIR stays visible at its own path), so XWayland's display and every socket are
# invisible outside and never meet another session's. Prints NAME=value lines of the
# session's environment, then "ready PID": enter the session with
# `nsenter --target PID --mount --net`. Prints "skip: REASON" and exits 2 where the session
# cannot run here. Ends everything it started, by pid, on SIGTERM or when its parent dies.
set -uo pipefail

portal=1
if [[ ${1:-} == --no-portal ]]; then
    portal=0
    shift
fi
dir=${1:?usage: wayland-session.sh [--no-portal] DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ready_ms=10000

skip() {
    echo "skip: $*"
    exit 2
}

if [[ ${LINOMET_WAYLAND_INSIDE:-} != 1 ]]; then
    [[ $(id -u) -eq 0 ]] || skip "the Wayland session needs root for its namespaces"
    needed=(unshare setpriv sway Xwayland xhost)
    ((portal)) && needed+=(dbus-daemon dbus-send pipewire grim)
    for tool in "${needed[@]}"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed; tools/setup.sh installs it"
    done
    if ((portal)); then
        for tool in xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk; do
            [[ -x /usr/libexec/$tool ]] || skip "$tool is not installed; tools/setup.sh installs it"
        done
    fi
    unshare --mount --net true 2>/dev/null || skip "no private namespaces here (unshare -mn)"
    args=("$dir")
    ((portal)) || args=(--no-portal "$dir")
    LINOMET_WAYLAND_INSIDE=1 exec unshare --mount --net --propagation private \
        --kill-child=TERM "${BASH_SOURCE[0]}" "${args[@]}"
fi

pids=()
end_all() {
    local status=$?
    trap - TERM INT EXIT
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[i]}" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    exit "$status"
}
trap end_all TERM INT EXIT

fail() {
    echo "failed: $*"
    for log in "$dir"/*.log; do
        [[ -s $log ]] && { echo "--- $log"; tail -n 20 "$log"; }
    done
    exit 1
}

# Waits, at most ready_ms and only while every program started so far runs, until the
# command succeeds.
wait_for() {
    local deadline=$((${EPOCHREALTIME/./} / 1000 + ready_ms))
    until "$@" >/dev/null 2>&1; do
        ((${EPOCHREALTIME/./} / 1000 < deadline)) || return 1
        ((${#pids[@]} == 0)) || kill -0 "${pids[@]}" 2>/dev/null || return 1
        sleep 0.02
    done
}

# A fresh /tmp that still shows, at their own paths, DIR and the trees this session's
# programs come from: a checkout or a build folder may live in /tmp too (CI's clone does).
kept=()
for path in "$dir" "$here" "$PWD"; do
    [[ $path == /tmp/?* ]] || continue
    rest=${path#/tmp/}
    tree=/tmp/${rest%%/*}
    [[ " ${kept[*]} " == *" $tree "* ]] || kept+=("$tree")
done
staging=/tmp
if ((${#kept[@]})); then
    staging=$dir/.tmp
    mkdir -p "$staging"
fi
mount -t tmpfs -o mode=1777 tmpfs "$staging" || fail "no private /tmp"
for tree in "${kept[@]}"; do
    mkdir -p "$staging/${tree#/tmp/}"
    mount --bind "$tree" "$staging/${tree#/tmp/}" || fail "no private /tmp"
done
[[ $staging == /tmp ]] || mount --move "$staging" /tmp || fail "no private /tmp"

# sway refuses to run as root: it runs as nobody, with its own runtime folder.
user_runtime=/tmp/sway-runtime
root_runtime=/tmp/root-runtime
mkdir -m 0700 "$user_runtime" "$root_runtime"
cp "$here/sway.config" "$user_runtime/config"
chown -R nobody:nogroup "$user_runtime"
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

env -i PATH="$PATH" HOME="$user_runtime" XDG_RUNTIME_DIR="$user_runtime" \
    SWAYSOCK="$user_runtime/sway.sock" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 "${as_nobody[@]}" sway -c "$user_runtime/config" \
    >"$dir/sway.log" 2>&1 &
pids+=($!)

wayland_socket() { compgen -G "$user_runtime/wayland-[0-9]" | head -n 1 | grep .; }
x_socket() { compgen -G "/tmp/.X11-unix/X[0-9]*" | head -n 1 | grep .; }
wait_for wayland_socket || fail "sway did not open its Wayland socket"
wait_for x_socket || fail "XWayland did not start"
wayland_display=$(wayland_socket)
x_display=:$(x_socket | sed 's|.*/X||')
wait_for env -i PATH="$PATH" DISPLAY="$x_display" "${as_nobody[@]}" \
    xhost +si:localuser:root || fail "xhost could not let root in"

session_env=(
    "XDG_RUNTIME_DIR=$root_runtime"
    "WAYLAND_DISPLAY=$wayland_display"
    "DISPLAY=$x_display"
    "SWAYSOCK=$user_runtime/sway.sock"
    "XDG_SESSION_TYPE=wayland"
    "XDG_CURRENT_DESKTOP=sway"
)

if ((portal)); then
    bus=unix:path=$root_runtime/bus
    dbus-daemon --config-file="$here/../private-bus.conf" --nofork --nopidfile --address="$bus" >"$dir/dbus.log" 2>&1 &
    pids+=($!)
    session_env+=("DBUS_SESSION_BUS_ADDRESS=$bus")
    has_name() {
        dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
    }
    wait_for dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetId || fail "the message bus did not start"
    # Started here rather than activated by the bus, so that each is ended by its pid; each
    # once the one before is up.
    start_service() {
        local log=$1
        shift
        env "${session_env[@]}" HOME="$root_runtime" NO_AT_BRIDGE=1 "$@" >"$dir/$log.log" 2>&1 &
        pids+=($!)
    }
    start_service pipewire pipewire
    wait_for test -S "$root_runtime/pipewire-0" || fail "pipewire did not start"
    start_service portal-wlr /usr/libexec/xdg-desktop-portal-wlr
    wait_for has_name org.freedesktop.impl.portal.desktop.wlr || fail "no wlroots portal"
    start_service portal-gtk /usr/libexec/xdg-desktop-portal-gtk
    wait_for has_name org.freedesktop.impl.portal.desktop.gtk || fail "no GTK portal"
    start_service portal /usr/libexec/xdg-desktop-portal
    wait_for has_name org.freedesktop.portal.Desktop || fail "no desktop portal"
fi

printf '%s\n' "${session_env[@]}"
echo "ready $$"
# The session lasts as long as sway does, or until it is told to end.
wait "${pids[0]}"
fail "sway ended"
