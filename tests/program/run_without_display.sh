#!/usr/bin/env bash
# scripts/run.sh with no display says so before it installs or builds
# anything, builds all the same (for the commands it suggests), says it again
# and exits with status 1. The installing and the build are stood in for.
# Usage: run_without_display.sh <source folder>
set -uo pipefail
source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-run-script.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source/scripts/run.sh" "$work/tree/scripts/"
printf '#!/bin/sh\necho "STEP install" >&2\n' >"$work/tree/scripts/install-deps.sh"
printf '#!/bin/sh\necho "STEP cmake $*" >&2\n' >"$work/bin/cmake"
chmod +x "$work/tree/scripts/install-deps.sh" "$work/bin/cmake"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
  bash "$work/tree/scripts/run.sh" >"$work/out" 2>"$work/err"
status=$?

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "status $status, not 1"
first_help=$(grep -n "needs a graphical desktop" "$work/err" | head -1 | cut -d: -f1)
first_step=$(grep -n "^STEP" "$work/err" | head -1 | cut -d: -f1)
last_step=$(grep -n "^STEP" "$work/err" | tail -1 | cut -d: -f1)
last_help=$(grep -n "needs a graphical desktop" "$work/err" | tail -1 | cut -d: -f1)
[ -n "$first_help" ] && [ -n "$first_step" ] && [ "$first_help" -lt "$first_step" ] ||
  fail "the display is not said before the build"
grep -q "^STEP cmake --build build --target linkmere" "$work/err" || fail "the program is not built"
[ -n "$last_help" ] && [ "$last_help" -gt "$last_step" ] || fail "the display is not said again after the build"
grep -q "xvfb-run -a build/src/linkmere" "$work/err" || fail "no word of a virtual display"
[ "$failures" -eq 0 ] || { cat "$work/err" >&2; exit 1; }
echo "run.sh said the display was missing before building, and again after"
