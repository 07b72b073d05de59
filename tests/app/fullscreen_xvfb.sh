#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program with --fullscreen on a virtual display of its own
# under a window manager, with the display given by Qt's own -display option
# and no DISPLAY set: the window must come up full screen on that display.
#   fullscreen_xvfb.sh PROGRAM
# Exits 77 (skipped) where Xvfb, openbox, xdotool or xprop is not installed.
set -uo pipefail
program="$1"
source "$(dirname "$0")/../../scripts/virtualdisplay.sh"
skip_without Xvfb openbox xdotool xprop

tmp="$(mktemp -d)"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$tmp/app.log" ] && tail -n 30 "$tmp/app.log" >&2
  exit 1
}

virtual_display 1600x900x24 "$tmp" || fail "Xvfb did not start"
display="$VIRTUAL_DISPLAY"
window_manager "$tmp" || fail "openbox did not take the screen"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0" \
  "$program" -display "$display" --fullscreen >"$tmp/app.log" 2>&1 &
app=$!

export DISPLAY="$display"
wid="$(program_window "$app")"
case $? in
  2) fail "the program ended before showing its window" ;;
  1) fail "no window titled 学校からＡ湖まで on $display" ;;
esac

# The window manager may take a moment to apply the state and the size.
state=""
for _ in $(seq 100); do
  state="$(xprop -id "$wid" _NET_WM_STATE 2>/dev/null)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [[ "$state" == *_NET_WM_STATE_FULLSCREEN* && "$WIDTH" = 1600 && "$HEIGHT" = 900 ]] && break
  sleep 0.05
done
[[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "the window is not full screen: $state"
[ "${WIDTH}x$HEIGHT" = 1600x900 ] || fail "the full-screen window is ${WIDTH}x$HEIGHT, the screen 1600x900"
kill -0 "$app" 2>/dev/null || fail "the program ended"
echo "full screen on $display: ${WIDTH}x$HEIGHT"
