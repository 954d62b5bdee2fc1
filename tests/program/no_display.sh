#!/usr/bin/env bash
# Started where no display can be reached, the program says so in exactly one
# line on standard error and exits with status 1, whichever way the display
# was (not) named. (Arguments are the command line's: they never reach the
# toolkit, so none names a display.)
# Usage: no_display.sh <program>
set -uo pipefail
program=$1
expected="Linkmere needs a graphical desktop: no display could be opened."

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT

# An X display number that no server listens on, by path or abstract socket.
display=99
while grep -Eq "/tmp/\.X11-unix/X$display\$" /proc/net/unix || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
display=":$display"

failures=0
# check <case> <env arguments...> -- <program arguments...>
check() {
  local name=$1; shift
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  # Timeout only guards against a window that would never close.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work" XDG_CONFIG_HOME="$work/config" "${settings[@]}" \
    timeout 60 "$program" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  printf '%s\n' "$expected" >"$work/want"
  if [ "$status" -ne 1 ] || ! cmp -s "$work/want" "$work/err" || [ -s "$work/out" ]; then
    echo "FAIL ($name): status $status; standard error:" >&2
    cat "$work/err" >&2
    [ -s "$work/out" ] && { echo "standard output:" >&2; cat "$work/out" >&2; }
    failures=$((failures + 1))
  fi
}

check "nothing names a display" --
check "no X server on the display" DISPLAY="$display" --
check "no Wayland compositor, no X display" WAYLAND_DISPLAY=linkmere-none --
check "X platform chosen, no display" QT_QPA_PLATFORM=xcb --

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "every case said the one line and exited with status 1"
