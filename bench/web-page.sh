#!/usr/bin/env bash
# The web page (--format web) of a large favourites tree: its bytes per link,
# and in Chromium the time its script takes to start and each keystroke's
# search, to the next frame drawn. Uses the benchmark's tree of that many
# shortcuts under $LINKMERE_BENCH_DIR (default /tmp/linkmere-bench), making
# it when the benchmark has not. Not part of the tests: timings vary.
# Usage: bench/web-page.sh [build folder] [number of shortcuts]
#        (defaults: build-release, 200000)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-release}
shortcuts=${2:-200000}
base=${LINKMERE_BENCH_DIR:-/tmp/linkmere-bench}/tree-$shortcuts

scripts/install-deps.sh chromium
scripts/install-web-test-deps.sh
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINKMERE_TESTS=OFF >/dev/null
fi
cmake --build "$build_dir" --target linkmere linkmere_make_favourites

if [ ! -f "$base/complete" ]; then
  rm -rf "$base"
  mkdir -p "$base/Favorites"
  "$build_dir/bench/linkmere_make_favourites" "$base/Favorites" "$shortcuts"
  echo made >"$base/complete"
fi

# A home and settings of its own, so that nothing of the user's is read or stored.
work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-web-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
page=$work/favourites.html
HOME=$work XDG_CONFIG_HOME=$work/config "$build_dir/src/linkmere" --create --quiet \
  --favourites="$base/Favorites" --all-folders --root --subfolders --types=web,ftp,file,other \
  --format=web --output="$page"

links=$(grep -c '^<li>' "$page")
bytes=$(stat -c %s "$page")
echo "$links links, $bytes bytes: $((bytes / links)) bytes per link"
node tests/web/filter_timing.mjs "$page"
