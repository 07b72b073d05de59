#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the icon from icons/walkgraph.svg. Run it after
# changing the drawing and commit what it writes; the build only copies them.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "render-icons: rsvg-convert is missing; apt-get install librsvg2-bin" >&2
  exit 1
fi
# 180, 192 and 512 are the page's, for a home screen (platform/web/served).
for size in 16 32 48 64 128 180 192 256 512; do
  rsvg-convert --width "$size" --height "$size" --output "walkgraph-$size.png" walkgraph.svg
done
