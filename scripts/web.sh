#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lesson for a browser with Debian's emscripten in build-web/ (or
# the folder given as $1): the core's tests, run under Node, and the page.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir="${1:-build-web}"
# Debian's emscripten finds its JavaScript optimiser's parser (acorn) among
# Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
node="$(command -v node || command -v nodejs)"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  # Node's own fetch would make the emscripten runtime of these tests fetch
  # the wasm file instead of reading it.
  emcmake cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch" >/dev/null
fi
cmake --build "$dir" -j "${WALKGRAPH_JOBS:-$(nproc)}"

# One file that a USB stick carries: at most 1280 KiB (the problem reader,
# toml++ with its exceptions, is about 370 KiB of it, the problem editor's
# form, its check by the reader and the QR code about 120 KiB, the mode
# "予想" about 85 KiB).
page="$dir/walkgraph.html"
size=$(stat -c %s "$page")
echo "web: $page, $((size / 1024)) KiB"
if [ "$size" -gt $((1280 * 1024)) ]; then
  echo "web: the page is larger than 1280 KiB" >&2
  exit 1
fi
