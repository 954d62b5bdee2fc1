#!/usr/bin/env bash
# Installs what is missing, builds Linkmere and runs every test: the Windows
# build's under Wine first, then Linux's, whose summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
# The Windows build under Wine; says so and goes on when the tools cannot be installed.
scripts/test-windows.sh build-windows
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
