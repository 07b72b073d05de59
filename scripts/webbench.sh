#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's benchmark: builds the page (scripts/web.sh) and the window's
# benchmark programs in Release in build-bench/, then prints the page's
# figures beside the window's as markdown. WALKGRAPH_BENCH_ROUNDS sets the
# alternating rounds (5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh >&2
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f build-bench/CMakeCache.txt ]; then
  cmake -S . -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DWALKGRAPH_TESTS=OFF -DWALKGRAPH_BENCH=ON >/dev/null
fi
cmake --build build-bench -j "${WALKGRAPH_JOBS:-$(nproc)}" --target walkgraph-bench walkgraph-firstframe >&2
/usr/bin/python3 bench/webbench.py build-web/walkgraph.html build-bench/bench "${WALKGRAPH_BENCH_ROUNDS:-5}"
