#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on virtual screens too small for its layout, under
# a window manager, at the scale factors of desktops scaled by 1, 1.25, 1.5
# and 2: the window, its frame included, must lie wholly on the screen.
#   fitscreen_xvfb.sh PROGRAM
# Exits 77 (skipped) where Xvfb, openbox, xdotool or xprop is not installed.
set -uo pipefail
program="$1"
source "$(dirname "$0")/../../scripts/virtualdisplay.sh"
skip_without Xvfb openbox xdotool xprop

tmp="$(mktemp -d)"
app=""
stop_all() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  app="" WM_PID="" XVFB_PID=""
}
trap 'stop_all; rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$tmp/app.log" ] && tail -n 30 "$tmp/app.log" >&2
  exit 1
}

# screen (device pixels) and scale factor
for row in "1024x768 1" "1366x768 1.25" "1280x720 1.5" "1920x1080 2"; do
  read -r screen factor <<<"$row"
  virtual_display "${screen}x24" "$tmp" || fail "Xvfb did not start"
  window_manager "$tmp" || fail "openbox did not take the screen"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$factor" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0" \
    "$program" -display "$VIRTUAL_DISPLAY" >"$tmp/app.log" 2>&1 &
  app=$!
  export DISPLAY="$VIRTUAL_DISPLAY"
  wid="$(program_window "$app")"
  case $? in
    2) fail "the program ended before showing its window at $factor" ;;
    1) fail "no window titled 学校からＡ湖まで at $factor" ;;
  esac
  # The frame's extents come once the window manager has framed the window.
  extents=""
  for _ in $(seq 100); do
    extents="$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')"
    [ -n "$extents" ] && break
    sleep 0.05
  done
  [ -n "$extents" ] || fail "no frame extents at $factor"
  sleep 0.3
  IFS=', ' read -r left right top bottom <<<"$extents"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  sw="${screen%x*}" sh="${screen#*x}"
  echo "screen $screen at $factor: window ${WIDTH}x$HEIGHT at $X,$Y, frame $left $right $top $bottom"
  [ $((X - left)) -ge 0 ] || fail "the frame's left edge is off the screen at $factor"
  [ $((Y - top)) -ge 0 ] || fail "the frame's top edge is off the screen at $factor"
  [ $((X + WIDTH + right)) -le "$sw" ] || fail "the frame's right edge is off the screen at $factor"
  [ $((Y + HEIGHT + bottom)) -le "$sh" ] || fail "the frame's bottom edge is off the screen at $factor"
  kill -0 "$app" 2>/dev/null || fail "the program ended at $factor"
  stop_all
done
