#!/usr/bin/env bash
# The Windows side: cross-builds the core, the Windows platform files, the
# programs, their tests and the setup file as 64-bit Windows programs with
# mingw-w64 and NSIS, and runs the tests under Wine in a fresh Wine prefix
# that is removed afterwards: the window's on a virtual display (Xvfb), the
# others without one. Installs the cross-compiler, Wine, NSIS and Xvfb when
# they are missing; when they cannot be had it says so and skips (exit 0). A
# failing build or test fails.
# Usage: scripts/test-windows.sh [build folder] [test name pattern]
# With a pattern (a regular expression, as ctest -R takes it) only the tests
# it matches run, for a quicker look while working; the test command runs
# them all.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-windows}
only=(${2:+-R "$2"})

# nsis: makensis, for the setup file; xvfb-run needs xauth, which Debian
# only recommends.
packages=(g++-mingw-w64-x86-64-posix wine wine64 googletest nsis xvfb xauth)
have_tools() {
  command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
    [ -f /usr/src/googletest/CMakeLists.txt ] && command -v makensis >/dev/null &&
    command -v xvfb-run >/dev/null && command -v xauth >/dev/null
}
if ! have_tools && { ! scripts/install-deps.sh "${packages[@]}" || ! have_tools; }; then
  echo "Windows tests SKIPPED: the mingw-w64 cross-compiler, Wine, NSIS or Xvfb could not be installed."
  exit 0
fi

# LINKMERE_GUI=ON: the programs, which on Windows use no Qt.
echo "Windows: cross-building the core, the programs, the setup file and the tests in $build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" -DLINKMERE_GUI=ON -DLINKMERE_WERROR=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

# A prefix of our own, no display, no debugging chatter, no offer to fetch
# Wine's Mono or Gecko, and nothing put into the desktop's menus.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true  # this prefix's server only
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# Wine's server ends a few seconds after its last program, and a program
# started while it shuts down may end at once with no output: one server,
# started before any program and kept running, serves every test of the run
# (it must come first: with a server running, another cannot start). Wine's
# own background programs then live as long as it does, so the first program
# of each part starts them outside ctest: started by a test, they would hold
# its output open and ctest would wait for them.
keep_server() { wineserver -p; }
# Starts Wine's background programs. Only a preparation: should it fail, it
# says so with what Wine printed, and the tests decide.
start_wine() {
  local status=0
  wine cmd /c exit >"$WINEPREFIX.start.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "Windows: Wine's first program ended with status $status:"; cat "$WINEPREFIX.start.log"; }
  rm -f "$WINEPREFIX.start.log"
}

echo "Windows: running the tests under Wine"
# The prefix is made first, by a server of its own that then ends: a server
# kept running from before the prefix exists would serve it half made.
start_wine
wineserver -w
keep_server
start_wine
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --label-exclude display "${only[@]}"

# Wine's controls need a display. Wine draws the windows' frames itself, as
# Windows does, since no window manager runs there. The prefix's Wine
# started without a display: it goes, so that the window tests' Wine starts
# afresh on the virtual one.
echo "Windows: running the window tests under Wine on a virtual display"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w
keep_server
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  wine cmd /c exit >/dev/null 2>&1 || echo "Windows: Wine'"'"'s first program on the virtual display ended with status $?"
  ctest --test-dir "$1" --output-on-failure --label-regex display --timeout 300 "${@:2}"' -- "$build_dir" "${only[@]}"
echo "Windows: the window's screenshots are $build_dir/linkmere-window*.bmp (-200: at 200 %)"
