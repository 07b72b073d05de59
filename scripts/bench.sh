#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks in Release in build-bench/
# and prints the performance table of one run as markdown on stdout (progress
# on stderr). The rows on an X display run on a virtual screen of
# 1920 × 1080 with a window manager (for full screen), started here on a free
# display number that Xvfb picks itself; the offscreen rows need neither.
# WALKGRAPH_BENCH_ROUNDS sets the alternating rounds of runs (3),
# WALKGRAPH_BENCH_STARTUP_ROUNDS those of start-up (7). With --start-up only
# the start-up and memory rows are measured (under a minute).
set -euo pipefail
only=()
if [ "${1:-}" = "--start-up" ]; then
  only=(--start-up)
elif [ $# -gt 0 ]; then
  echo "usage: bench.sh [--start-up]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
bash scripts/setup.sh
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f build-bench/CMakeCache.txt ]; then
  cmake -S . -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DWALKGRAPH_TESTS=OFF -DWALKGRAPH_BENCH=ON >/dev/null
fi
jobs=${WALKGRAPH_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
cmake --build build-bench -j "$jobs" \
  --target walkgraph-bench walkgraph-firstframe walkgraph-emptywindow walkgraph-labelwindow walkgraph-drawing-bench >&2
if [ ${#only[@]} -eq 0 ]; then
  build-bench/bench/walkgraph-drawing-bench
  echo
fi
bench=build-bench/bench/walkgraph-bench

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

source scripts/virtualdisplay.sh
if command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1; then
  if virtual_display 1920x1080x24 "$tmp"; then
    export DISPLAY="$VIRTUAL_DISPLAY"
    window_manager "$tmp" || echo "bench.sh: openbox did not take the screen" >&2
    pids+=("$WM_PID")
  else
    echo "bench.sh: Xvfb did not start; the rows on an X display are left out" >&2
    unset DISPLAY
  fi
  pids+=("$XVFB_PID")
else
  echo "bench.sh: Xvfb or openbox is missing; the rows on an X display are left out" >&2
  unset DISPLAY
fi
"$bench" "${only[@]}"
