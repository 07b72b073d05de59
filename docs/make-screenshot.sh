#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds walkgraph and renders the README's screenshot offscreen: the window
# after "グラフ表示", at the layout's size.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
build/app/walkgraph-shot docs/walkgraph.png graph
echo "wrote docs/walkgraph.png"
