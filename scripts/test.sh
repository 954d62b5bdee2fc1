#!/usr/bin/env bash
# Installs what is missing, builds Linkmere and runs every test: the Windows
# build's under Wine first, then Linux's, then the core's again built with
# ThreadSanitizer, then Linux's again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the test that caused it), whose
# summary closes the output. The fuzz targets' fixed check runs before the
# sanitizer builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# One test loads a page in a real browser; it is skipped where none can be installed.
if ! scripts/install-deps.sh chromium; then
  echo "Chromium could not be installed: the browser test will be skipped."
fi
# The formats' read-back test parses Markdown with Debian's python3-markdown.
if ! scripts/install-deps.sh python3-markdown; then
  echo "python3-markdown could not be installed: the Markdown read-back will be skipped."
fi
# The web page's browser test drives Chromium from Node.js with npm's
# playwright-core and axe-core; it is skipped where they cannot be had.
if ! scripts/install-web-test-deps.sh; then
  echo "Node.js, npm or the npm packages could not be installed: the web page's browser test will be skipped."
fi
# One opens the window on a virtual display under a simple window manager; it
# is skipped where they cannot be installed.
if ! scripts/install-deps.sh xvfb openbox x11-utils; then
  echo "Xvfb or Openbox could not be installed: the window's test on a display will be skipped."
fi
# Two import the bookmark file into Firefox and read what it kept; they are
# skipped where Firefox cannot be installed.
if ! scripts/install-deps.sh firefox-esr sqlite3; then
  echo "Firefox could not be installed: the bookmark import tests will be skipped."
fi
scripts/build.sh build
# The Windows build under Wine; says so and goes on when the tools cannot be installed.
scripts/test-windows.sh build-windows
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Each fuzz target: its corpus replayed and a fixed number of runs from a fixed seed.
scripts/fuzz.sh check

# The core reads the favourites on several threads: its tests (no window, no
# command line) with ThreadSanitizer, where any report fails a test. This
# build also takes the plain form of every hot step, so that the core's tests
# pass without the tuned ones too.
scripts/build.sh build-tsan -DLINKMERE_TSAN=ON -DLINKMERE_GUI=OFF -DLINKMERE_TUNED=OFF
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --parallel "$(nproc)"

scripts/build.sh build-asan -DLINKMERE_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
