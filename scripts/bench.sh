#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks in Release in build-bench/
# and prints the performance table of one run. Without a display the run
# goes on a virtual one (Xvfb), so that the rows on a real X window are there
# too; the offscreen rows are measured either way.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f build-bench/CMakeCache.txt ]; then
  cmake -S . -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DWALKGRAPH_TESTS=OFF -DWALKGRAPH_BENCH=ON >/dev/null
fi
cmake --build build-bench -j "$(nproc)" --target walkgraph-bench walkgraph-firstframe walkgraph-emptywindow walkgraph-drawing-bench >&2
build-bench/bench/walkgraph-drawing-bench
echo
bench=build-bench/bench/walkgraph-bench
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$bench"
fi
exec "$bench"
