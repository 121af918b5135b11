#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Linomet (installing what it needs) and runs the whole test suite.
# Extra arguments go to the CMake configure step, e.g. -DLINOMET_SANITIZE=ON.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

BUILD_DIR=$build "$top/tools/build.sh" "$@"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
