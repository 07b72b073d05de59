#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program with --fullscreen on a virtual display of its own
# under a window manager, with the display given by Qt's own -display option
# and no DISPLAY set: the window must come up full screen on that display.
#   fullscreen_xvfb.sh PROGRAM
# Exits 77 (skipped) where Xvfb, openbox, xdotool or xprop is not installed.
set -uo pipefail
program="$1"

for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

tmp="$(mktemp -d)"
xvfb=""
wm=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$tmp/app.log" ] && tail -n 30 "$tmp/app.log" >&2
  exit 1
}

# Xvfb picks a free display number itself, so that no other test collides.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
display=":$(head -n 1 "$tmp/display")"
DISPLAY="$display" openbox --sm-disable >"$tmp/wm.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0" \
  "$program" -display "$display" --fullscreen >"$tmp/app.log" 2>&1 &
app=$!

export DISPLAY="$display"
wid=""
for _ in $(seq 200); do
  wid="$(xdotool search --onlyvisible --name '^学校からＡ湖まで$' 2>/dev/null | head -n 1)"
  [ -n "$wid" ] && break
  kill -0 "$app" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.05
done
[ -n "$wid" ] || fail "no window titled 学校からＡ湖まで on $display"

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
