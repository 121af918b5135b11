#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tracking costs: one tick against the fake platform and against Xvfb (without
# and with openbox), how late the tick follows the pointer and what a burst of motion
# draws, then the CPU and wake-ups of linomet next to the polling floor program over
# 60-second windows. With --memory, instead linomet's PSS over ten minutes of pointer
# motion. Builds in $BUILD_DIR (default: build).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target app_bench x_tick_bench tick_latency_bench motion_burst_bench \
    poll_cost_bench
if [[ ${1:-} == --memory ]]; then
    exec "$build/bench/tracking/poll_cost_bench" --memory-minutes=10
fi
"$build/bench/app/app_bench" --benchmark_filter=Tick
"$build/bench/tracking/x_tick_bench"
"$build/bench/tracking/x_tick_bench" --window-manager=openbox
for wm in "" --window-manager=openbox; do
    "$build/bench/tracking/tick_latency_bench" $wm
    "$build/bench/tracking/motion_burst_bench" $wm
done
"$build/bench/tracking/poll_cost_bench"
"$build/bench/tracking/poll_cost_bench" --window-manager=openbox
