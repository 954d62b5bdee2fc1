#!/usr/bin/env bash
# Configures and builds Linkmere in build/ (or the folder given): optimised,
# with warnings in our own code as errors.
# Usage: scripts/build.sh [build folder] [extra cmake option...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINKMERE_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
