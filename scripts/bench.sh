#!/usr/bin/env bash
# Installs what is missing, builds Linkmere optimised and runs the benchmark of
# page creation. The favourites trees it measures (2,000, 20,000 and 200,000
# shortcuts; about 1 GB in all) are made once under $LINKMERE_BENCH_DIR
# (default /tmp/linkmere-bench) and reused.
# It also counts the instructions and heap allocations per shortcut of the
# whole command-line process and of the floors (valgrind, which it installs).
# --cold adds repetitions from an empty page cache (sync, then dropping the
# cache before each: root only, and it slows the whole machine for a while);
# --run-threads=0,4,8,16 adds the run reading ahead with each of those counts.
# Usage: scripts/bench.sh [--sizes=2000,20000,200000] [--cold] [--run-threads=N,...]
#                         [Google Benchmark flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh valgrind
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DLINKMERE_TESTS=OFF
exec build-release/bench/linkmere_bench "$@"
