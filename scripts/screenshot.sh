#!/usr/bin/env bash
# Makes data/screenshot.png, the README's picture of the window: the window
# over the example favourites (examples/Favorites), drawn on a virtual X
# display (Xvfb) with no window manager, so the picture is the window's own
# area without a frame. Runs in a temporary home folder whose ~/Favorites
# links to the examples and a temporary settings folder that gives the page
# an example file name. Installs what it needs and builds the program first.
# Then the two pictures of the web page of the same favourites (at the end).
# Usage: scripts/screenshot.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out=data/screenshot.png

# xvfb-run (xvfb, xauth), xwd (x11-apps), and xwdtopnm and pnmtopng (netpbm).
scripts/install-deps.sh xvfb xauth x11-apps netpbm
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target linkmere

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-screenshot.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config"
mkdir -m 700 "$work/runtime"
ln -s "$PWD/examples/Favorites" "$work/home/Favorites"
# The settings store's own form: an INI file, a space in a key written as %20.
printf '[Defaults]\nFile%%20Name=/home/ann/Favourites.htm\n' >"$work/config/Linkmere.conf"

# Inside the virtual display: start the window, wait until it can be taken,
# give it a moment to draw, take it, and close it.
take_window='
  program=$1 picture=$2
  "$program" &
  pid=$!
  for _ in $(seq 100); do
    xwd -silent -name Linkmere -out "$picture" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { echo "Linkmere ended before its window was shown" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1
  xwd -silent -name Linkmere -out "$picture"
  kill "$pid"
  wait "$pid" || true'
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  bash -c "$take_window" take_window "$PWD/$build_dir/src/linkmere" "$work/window.xwd"

xwdtopnm "$work/window.xwd" 2>/dev/null | pnmtopng -compression 9 >"$out"
echo "Wrote $out"

# The web page (--format web) of the same favourites, as Chromium draws it in
# the light and in the dark: data/web-page-light.png and data/web-page-dark.png.
scripts/install-deps.sh chromium
scripts/install-web-test-deps.sh
HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$build_dir/src/linkmere" --create --quiet \
  --favourites="$PWD/examples/Favorites" --all-folders --root --subfolders --types=web,ftp,file,other \
  --title="My favourites" --format=web --output="$work/web-page.html"
node tests/web/screenshot.mjs "$work/web-page.html" data/web-page-light.png data/web-page-dark.png
