#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests) and starts
# it. Arguments go to the program: with any, it is the command line and needs
# no display.
# Usage: scripts/run.sh [command-line argument...]
set -euo pipefail
cd "$(dirname "$0")/.."

no_display_help() {
  cat >&2 <<'HELP'
The window needs a graphical desktop, and none can be reached from here.
Either run it on a virtual display (Debian's xvfb package):
    xvfb-run -a build/src/linkmere
or use the command line, which needs no display:
    build/src/linkmere --help
HELP
}

# The window with nothing to show it on is said at once, not after the
# minutes of the build; the program is still built, for the commands above.
no_display=false
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  no_display_help
  echo "Building the program for them now." >&2
  no_display=true
fi

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINKMERE_WERROR=ON >/dev/null
cmake --build build --target linkmere --parallel "$(nproc)"

[ $# -eq 0 ] || exec build/src/linkmere "$@"
if "$no_display"; then
  no_display_help
  exit 1
fi

# A display that is named but cannot be opened: the program says so in one
# line and ends with status 1; the ways round it follow.
status=0
errors=$(mktemp "${TMPDIR:-/tmp}/linkmere-run.XXXXXX")
trap 'rm -f "$errors"' EXIT
build/src/linkmere 2> >(tee "$errors" >&2) || status=$?
wait  # for tee, the last process substitution
if [ "$status" -eq 1 ] && grep -q "needs a graphical desktop" "$errors"; then
  no_display_help
fi
exit "$status"
