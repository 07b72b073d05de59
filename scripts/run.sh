#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds walkgraph and starts it on this display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "walkgraph: built in build/app/walkgraph, but there is no display to show it on." >&2
  echo "Run this command from a desktop session (DISPLAY or WAYLAND_DISPLAY set)," >&2
  echo "or try it on a virtual one: xvfb-run -s '-screen 0 1280x800x24' build/app/walkgraph" >&2
  exit 1
fi
exec build/app/walkgraph
