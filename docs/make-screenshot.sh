#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds walkgraph and renders the README's screenshots offscreen: the window
# after "グラフ表示", at the layout's size, for the lake problem and for two
# of the shipped problems.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
build/app/walkgraph-shot --graph docs/walkgraph.png
for name in oitsuku deai; do
  build/app/walkgraph-shot --problem "problems/$name.toml" --graph "docs/problem-$name.png"
done
echo "wrote docs/walkgraph.png docs/problem-oitsuku.png docs/problem-deai.png"
