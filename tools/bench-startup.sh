#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of linomet against the floor program (bench/startup), 21 runs
# each, interleaved, on a private Xvfb without and with openbox. Builds in $BUILD_DIR
# (default: build). Extra arguments go to startup_bench, e.g. --runs=41.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target startup_bench
"$build/bench/startup/startup_bench" "$@"
"$build/bench/startup/startup_bench" --window-manager=openbox "$@"
