#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Linomet (installing what it needs) and starts it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

BUILD_DIR=$build "$top/tools/build.sh" "$@"
exec "$build/src/app/linomet"
