#!/usr/bin/env bash
# The window on a real X display (Xvfb, 1920 x 1080) under a simple window
# manager (Openbox), at the desktop scales 1, 1.5 and 2 and at a font DPI of
# 144: it opens whole (512 x 351 pixels times the scale), centred, with the
# manager's frame and title bar, neither full screen nor maximised, and its
# class is "Linkmere", which a taskbar shows. Status 77 (skipped) without
# Xvfb, Openbox or xprop.
# Usage: window_on_display.sh <program>
set -uo pipefail
program=$1
for tool in Xvfb openbox xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool here"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/linkmere-window-display.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL ($1): $2" >&2; failures=$((failures + 1)); }

# Polls `condition` (a command) every tenth of a second, for up to 20 seconds.
wait_for() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || grep -Eq "/tmp/\.X11-unix/X$display\$" /proc/net/unix; do
  display=$((display + 1))
done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for xprop -root || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  { cat "$work/openbox.log" >&2; echo "FAIL: Openbox did not start" >&2; exit 1; }

# A number from xwininfo's report on `id`: the value after `label`.
info() { xwininfo -id "$1" | awk -v label="$2" 'index($0, label) { print $NF; exit }'; }

# check <case> <scale> <env setting...>: the window's place, size, frame and class.
check() {
  local name=$1 scale=$2; shift 2
  local home="$work/home-$name"
  mkdir -p "$home/Favorites/Alpha"
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb "$@" "$program" \
    >"$work/out" 2>"$work/err" &
  local pid=$!
  if ! wait_for xwininfo -name Linkmere; then
    fail "$name" "no window; standard error: $(cat "$work/err")"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    return
  fi
  local id
  id=$(xwininfo -name Linkmere | awk '/Window id:/ { print $4 }')
  # The manager has framed and placed it once it says how wide its frame is.
  wait_for sh -c "xprop -id $id _NET_FRAME_EXTENTS | grep -q ' = '" || fail "$name" "never framed"
  local width height x y want_width want_height frame
  width=$(info "$id" "Width:")
  height=$(info "$id" "Height:")
  x=$(info "$id" "Absolute upper-left X:")
  y=$(info "$id" "Absolute upper-left Y:")
  want_width=$(awk -v s="$scale" 'BEGIN { printf "%d", 512 * s + 0.5 }')
  want_height=$(awk -v s="$scale" 'BEGIN { printf "%d", 351 * s + 0.5 }')
  [ "$width" -eq "$want_width" ] && [ "$height" -eq "$want_height" ] ||
    fail "$name" "${width}x$height, not ${want_width}x$want_height"
  # Centred, the frame (a few pixels at the sides, the title bar above) aside.
  [ $((x + width / 2 - 960)) -ge -16 ] && [ $((x + width / 2 - 960)) -le 16 ] &&
    [ $((y + height / 2 - 540)) -ge -16 ] && [ $((y + height / 2 - 540)) -le 48 ] ||
    fail "$name" "at $x,$y: not centred"
  frame=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.* = //')
  [ "$(echo "$frame" | cut -d, -f3 | tr -d ' ')" -gt 10 ] || fail "$name" "no title bar: frame $frame"
  xprop -id "$id" _NET_WM_STATE | grep -Eq "FULLSCREEN|MAXIMIZED" && fail "$name" "full screen or maximised"
  [ "$(xprop -id "$id" WM_CLASS | sed 's/.* = //')" = '"linkmere", "Linkmere"' ] ||
    fail "$name" "$(xprop -id "$id" WM_CLASS)"
  # How it ends is the window program's own test's: here only that it ends.
  kill -TERM "$pid"
  wait "$pid"
}

check "scale 1" 1
check "scale 1.5" 1.5 QT_SCALE_FACTOR=1.5
check "scale 2" 2 QT_SCALE_FACTOR=2
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
check "font DPI 144" 1.5
xprop -root -remove RESOURCE_MANAGER

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "the window opened whole, centred and framed, with the class Linkmere, at every scale"
