#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page and takes the README's picture of it in headless Chromium:
# opened from disk in a 1280 × 800 viewport (the layout scaled to fit,
# centred), after "グラフ表示", with a stroke of the bold red pen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh >&2
/usr/bin/python3 - <<'PY'
import base64, sys, time
sys.path.insert(0, "tests/web")
from browser import Browser
b = Browser(1280, 800)
try:
    b.Open("build-web/walkgraph.html")
    b.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")
    b.ClickOn("[data-name=Command7]")
    time.sleep(0.3)
    b.ClickOn('[data-name="Option1(4)"] input')
    x, y, w, h = b.Box("#wg-board")
    k = w / 1024
    b.Drag([(x + (700 + 3 * i) * k, y + (450 - 1.2 * i * i / 40) * k) for i in range(60)])
    time.sleep(0.3)
    data = base64.b64decode(b.call("Page.captureScreenshot", format="png")["data"])
    open("docs/walkgraph-page.png", "wb").write(data)
    if b.errors:
        sys.exit("script errors: %s" % b.errors)
finally:
    b.Close()
PY
echo "wrote docs/walkgraph-page.png"
