#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the DEB package in a build folder, installs it with apt (which pulls in what it
# depends on, as on a clean system), starts Linomet from its menu entry on a private Xvfb
# and checks that both rulers appear, then removes the package again unless --keep is given.
#   packaging/check-package.sh [build folder] [--keep]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
keep=${2:-}
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

work=$(mktemp -d)
cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/linomet_*.deb)
echo "package: $deb"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"

entry=/usr/share/applications/linomet.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
echo "menu entry runs: $command"

exec 3<> "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x800x24 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

start=$(date +%s%N)
$command &
program=$!
for title in hRuler vRuler; do
    xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
done
echo "both rulers shown after $(( ($(date +%s%N) - start) / 1000000 )) ms"
xdotool key --clearmodifiers ctrl+q
wait "$program"
echo "quit normally; preferences written: $(test -f "$XDG_CONFIG_HOME/Linomet Preferences" && echo yes)"

if [[ $keep != --keep ]]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y linomet >/dev/null
    echo "package removed"
fi
