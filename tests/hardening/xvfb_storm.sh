#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a display of its own and clicks at random over its
# controls and its canvas for a while (xdotool, as a class would with mice),
# then presses "終了": the program must have stayed alive all along and must
# exit with status 0 within a second of the press.
#   xvfb_storm.sh PROGRAM [SECONDS] [SEED]
# Exits 77 (skipped) where Xvfb or xdotool is not installed.
set -uo pipefail
program="$1"
seconds="${2:-30}"
RANDOM="${3:-7}"
source "$(dirname "$0")/../../scripts/virtualdisplay.sh"
skip_without Xvfb xdotool

tmp="$(mktemp -d)"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$tmp/app.log" ]; then
    echo "--- the program's output:" >&2
    tail -n 60 "$tmp/app.log" >&2
  fi
  exit 1
}

virtual_display 1280x800x24 "$tmp" || fail "Xvfb did not start"
export DISPLAY="$VIRTUAL_DISPLAY"
export QT_QPA_PLATFORM=xcb
# In a sanitizer build: libxkbcommon-x11 passes strndup names that are not
# NUL-terminated, which strndup allows and ASan's strict string check does not.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
echo "display $DISPLAY"

"$program" >"$tmp/app.log" 2>&1 &
app=$!

# There is no window manager: find the window by its title and take every
# position relative to it, in the layout's pixels scaled to the window's size.
wid="$(program_window "$app")"
case $? in
  2) fail "the program ended before showing its window" ;;
  1) fail "no window titled 学校からＡ湖まで" ;;
esac
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "window $wid at $X,$Y size ${WIDTH}x$HEIGHT"

# Layout pixels to window pixels. The actions go to xdotool as scripts of a
# few dozen lines: a process per action would take longer than the action.
to() { echo "mousemove --window $wid $(($1 * WIDTH / 1024)) $(($2 * HEIGHT / 687))"; }
click() { to "$1" "$2"; echo "mousedown 1"; echo "mouseup 1"; }

# Centres of the controls, in window pixels of the layout.
buttons=("60 80" "64 232" "64 324" "64 380" "64 492" "64 548" "84 604") # 初期画面 グラフ表示 自動P 自動PQ 手動P 手動PQ 次
toggles=("400 72" "512 72" "624 48" "624 72" "744 48" "744 72")
pens=()
for x in 112 152 192 232 272 312; do
  pens+=("$((282 + x + 8)) $((98 + 8 + 8))" "$((282 + x + 8)) $((98 + 24 + 8))")
done
# Speed texts as key names: blanks, signs, points, letters, an exponent; an
# empty text is ctrl+a then BackSpace.
speeds=("0" "1" "5" "2 0" "5 0" "minus 5" "BackSpace" "2 period 5" "a b c" "1 e 3" "space 7" "plus 3")

pick() { local -n list=$1; echo "${list[RANDOM % ${#list[@]}]}"; }
alive() { kill -0 "$app" 2>/dev/null || fail "the program died during the storm"; }

action() {
  case $((RANDOM % 10)) in
    0 | 1) click $(pick buttons) ;;
    2 | 3) click $(pick toggles) ;;
    4) click $(pick pens) ;;
    5)
      # Type a speed into the box, or open its list and close it again.
      if [ $((RANDOM % 4)) -eq 0 ]; then
        click 895 74
        echo "sleep 0.05"
        echo "key Escape"
      else
        click 872 74
        echo "key ctrl+a"
        echo "key $(pick speeds)"
      fi
      ;;
    *)
      # A stroke on the canvas with the left, middle or right button.
      local b=1
      [ $((RANDOM % 3)) -eq 0 ] && b=$((RANDOM % 3 + 1))
      to $((282 + RANDOM % 725)) $((98 + RANDOM % 573))
      echo "mousedown $b"
      for _ in 1 2 3 4; do to $((282 + RANDOM % 725)) $((98 + RANDOM % 573)); done
      echo "mouseup $b"
      ;;
  esac
  echo "sleep 0.0$((RANDOM % 3 + 1))"
}

actions=0
deadline=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
  for _ in $(seq 20); do action; done >"$tmp/chunk.xdo"
  xdotool "$tmp/chunk.xdo" || fail "xdotool could not play its script"
  actions=$((actions + 20))
  alive
done
echo "$actions random actions in $seconds s"

# Close a list left open, then press "終了".
xdotool key Escape mouseup 1 mouseup 2 mouseup 3 $(to 968 24)
alive
started=$(date +%s%N)
xdotool mousedown 1 mouseup 1
ended=""
for _ in $(seq 200); do
  if ! kill -0 "$app" 2>/dev/null; then
    ended=$(date +%s%N)
    break
  fi
  sleep 0.005
done
[ -n "$ended" ] || fail "still running 1 s after 終了"
ms=$(((ended - started) / 1000000))
wait "$app"
status=$?
app=""
echo "ended $ms ms after 終了 with status $status"
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$ms" -le 1000 ] || fail "ended $ms ms after 終了, more than 1 s"
echo "PASS"
