# SPDX-License-Identifier: GPL-3.0-or-later
# Functions for the scripts that show the program on a virtual X display of
# their own: sourced, never run. The caller keeps its own clean-up and kills
# the processes whose ids these functions set.

# skip_without TOOL...: exits 77 (a skipped test) naming the first tool that
# is not installed.
skip_without() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

# virtual_display SIZE DIR: Xvfb with one screen of SIZE (WxHxDEPTH), on a
# display number that Xvfb picks itself, so that no other test or tree
# collides with it. Sets XVFB_PID and VIRTUAL_DISPLAY (":N") once it is up;
# returns 1 with Xvfb's log on stderr when it does not come up.
virtual_display() {
  local size="$1" dir="$2"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$dir/display" ]; then
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  VIRTUAL_DISPLAY=":$(head -n 1 "$dir/display")"
}

# window_manager DIR: openbox on VIRTUAL_DISPLAY, so that maximised and full
# screen are real. Sets WM_PID; returns once the window manager owns the
# screen, before any window is mapped, or 1 when it does not take it.
window_manager() {
  DISPLAY="$VIRTUAL_DISPLAY" openbox --sm-disable >"$1/wm.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 200); do
    DISPLAY="$VIRTUAL_DISPLAY" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}

# program_window PID: prints the id of the program's window on DISPLAY once
# it is shown. Returns 2 when the program ends first, 1 when no window shows
# within 10 s.
program_window() {
  local wid
  for _ in $(seq 200); do
    wid="$(xdotool search --onlyvisible --name '^学校からＡ湖まで$' 2>/dev/null | head -n 1)"
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    kill -0 "$1" 2>/dev/null || return 2
    sleep 0.05
  done
  return 1
}
