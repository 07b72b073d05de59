#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's figures beside the window's, measured in one run in
alternating rounds, medians printed as a markdown table.

- first frame: the page opened from disk in a running headless Chromium,
  from the navigation to the frame after the board's first paint; the
  window (walkgraph-firstframe, offscreen) from its start to its first frame.
- processor time of a run of P and Q with every toggle at 20 ms: every
  Chromium process together against walkgraph-bench --run 20 (offscreen).
  Beside them the page's floor (bench/floorpage.html), in the same browser:
  the same run's picture drawn with the least work, the still board kept
  as one picture (the page's own first screen), only the moving parts
  repainted in their boxes and the three value boxes written, paced by the
  page's wait.
- pacing: the run's wall time against 501 steps of 20 ms, both sides.
- idle: the browser's processor time while the page stands still after its
  first frame, beside the same with a blank page.
- the problem editor: a keystroke in a field until the frame after the
  board has painted the problem anew as after "グラフ表示", beside
  "グラフ表示" pressed itself in the same page.
- the page's size.

usage: webbench.py build-web/walkgraph.html build-bench/bench ROUNDS
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")
IDEAL = 501 * 0.020


def TreeOf(root):
    """The process and all its descendants."""
    children = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(name))
        except OSError:
            continue
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def ProcessorSeconds(root):
    total = 0
    for pid in TreeOf(root):
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total / TICK


def PageFirstFrame(browser, page):
    browser.call("Page.navigate", url="file://" + os.path.abspath(page))
    browser.WaitFor("typeof WG !== 'undefined' && WG.FirstFrame() > 0", 30)
    return browser.Eval("WG.FirstFrame()")


def PageRun(browser, page):
    PageFirstFrame(browser, page)
    b = browser
    for name in ("Check1", "Check2", "Check3", "Check4", "Check5", "Check6"):
        b.ClickOn("[data-name=%s]" % name)
    b.ClickOn("[data-name=Combo1] input")
    b.Eval("document.querySelector('[data-name=Combo1] input').select()")
    b.Type("20")
    b.Eval(
        "window.runEnd = 0;"
        "document.querySelector('[data-name=Command2]').addEventListener('click',"
        " () => { window.runStart = performance.now(); }, {capture: true});"
        # The run ends when the program shows the clock's last text; the
        # page is told each text once, whatever reads it out.
        "const sync = WG.Sync;"
        "WG.Sync = function (id, text) {"
        " if (text === ' 50.0' && window.runEnd === 0) window.runEnd = performance.now();"
        " return sync.apply(this, arguments); };")
    time.sleep(0.3)
    before = ProcessorSeconds(b.process.pid)
    b.ClickOn("[data-name=Command2]")
    b.WaitFor("window.runEnd > 0", 60)
    processor = ProcessorSeconds(b.process.pid) - before
    wall = b.Eval("(window.runEnd - window.runStart) / 1000")
    return processor, wall


FLOOR_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floorpage.html")


def FloorBackground(browser, page, folder):
    """The page's first screen, the floor's kept board."""
    import base64

    PageFirstFrame(browser, page)
    browser.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")
    time.sleep(0.3)
    url = browser.Eval("document.getElementById('wg-board').toDataURL('image/png')")
    with open(os.path.join(folder, "floor-background.png"), "wb") as f:
        f.write(base64.b64decode(url.split(",", 1)[1]))
    shutil.copyfile(FLOOR_PAGE, os.path.join(folder, "floor.html"))


# The frame after the program has painted and gone back to its wait, timed
# from the input that set it going.
FRAME_PROBE = """window.painted = [];
let since = 0;
const wait = WG.Wait;
WG.Wait = function (ms) {
  if (since > 0) { const s = since; since = 0; requestAnimationFrame(() => painted.push(performance.now() - s)); }
  return wait.call(WG, ms);
};
window.mark = () => { since = performance.now(); };
document.getElementById("wg-ed-13-0-0").addEventListener("input", mark, {capture: true});
document.querySelector("[data-name=Command7]").addEventListener("click", mark, {capture: true});"""


def PageEdit(browser, page, repeats=15):
    """Medians of keystrokes in the first leg's speed (each a new sound
    problem) and of presses of グラフ表示, alternating, in milliseconds."""
    b = browser
    PageFirstFrame(b, page)
    b.Key("e", "KeyE", 69, ctrl=True)
    b.WaitFor("document.getElementById('wg-ed-13-0-0') !== null")
    b.Eval(FRAME_PROBE)
    edits, graphs = [], []
    for i in range(repeats):
        b.ClickOn("#wg-ed-13-0-0")
        b.Eval("document.getElementById('wg-ed-13-0-0').select()")
        count = b.Eval("painted.length")
        b.Type("80" if i % 2 else "79")
        b.WaitFor("painted.length > %d" % count)
        edits.append(b.Eval("painted[painted.length - 1]"))
        count = b.Eval("painted.length")
        b.ClickOn("[data-name=Command7]")
        b.WaitFor("painted.length > %d" % count)
        graphs.append(b.Eval("painted[painted.length - 1]"))
    return statistics.median(edits), statistics.median(graphs)


def FloorRun(browser, folder):
    path = os.path.join(folder, "floor.html")
    browser.call("Page.navigate", url="file://" + path)
    browser.WaitFor("window.ready === true")
    time.sleep(0.3)
    before = ProcessorSeconds(browser.process.pid)
    browser.Eval("go()")
    browser.WaitFor("window.runEnd > 0", 60)
    return ProcessorSeconds(browser.process.pid) - before, browser.Eval("(runEnd - runStart) / 1000")


IDLE_SECONDS = 5


def Idle(browser, url):
    """Processor seconds of the whole browser while the page stands still."""
    browser.call("Page.navigate", url=url)
    time.sleep(1)
    before = ProcessorSeconds(browser.process.pid)
    time.sleep(IDLE_SECONDS)
    return ProcessorSeconds(browser.process.pid) - before


def NativeFirstFrame(bench):
    start = time.monotonic_ns()
    out = subprocess.run([os.path.join(bench, "walkgraph-firstframe")], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=60).stdout
    return (int(out.split()[0]) - start) / 1e6


def NativeRun(bench):
    out = subprocess.run([os.path.join(bench, "walkgraph-bench"), "--run", "20"], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120).stdout
    figures = dict(line.split() for line in out.splitlines() if len(line.split()) == 2)
    return float(figures["processor"]), float(figures["wall"])


def main(argv):
    page, bench, rounds = argv[1], argv[2], int(argv[3]) if len(argv) > 3 else 5
    browser = Browser()
    try:
        FloorBackground(browser, page, browser.profile)
        NativeFirstFrame(bench)
        frames = {"page": [], "window": []}
        runs = {"page": [], "window": [], "floor": []}
        edits = []
        for _ in range(rounds):
            frames["page"].append(PageFirstFrame(browser, page))
            frames["window"].append(NativeFirstFrame(bench))
        for _ in range(rounds):
            runs["page"].append(PageRun(browser, page))
            runs["window"].append(NativeRun(bench))
            runs["floor"].append(FloorRun(browser, browser.profile))
            edits.append(PageEdit(browser, page))
        idle = {"page": [], "blank": []}
        for _ in range(rounds):
            idle["page"].append(Idle(browser, "file://" + os.path.abspath(page)))
            idle["blank"].append(Idle(browser, "about:blank"))
        errors = browser.errors
    finally:
        browser.Close()

    m = statistics.median
    size = os.path.getsize(page)
    page_frame, window_frame = m(frames["page"]), m(frames["window"])
    page_cpu, window_cpu = m(r[0] for r in runs["page"]), m(r[0] for r in runs["window"])
    page_wall, window_wall = m(r[1] for r in runs["page"]), m(r[1] for r in runs["window"])
    floor_cpu = m(r[0] for r in runs["floor"])
    print("Medians of %d alternating rounds; the window offscreen, the page in headless Chromium." % rounds)
    print()
    print("| figure | page | window, same run | ratio | goal |")
    print("| --- | --- | --- | --- | --- |")
    print("| first frame from the local file | %.1f ms | %.1f ms | %.2f | page ≤ 150 ms |"
          % (page_frame, window_frame, page_frame / window_frame))
    print("| processor time, P and Q at 20 ms, every toggle | %.3f s | %.3f s | %.2f | ≤ 3 |"
          % (page_cpu, window_cpu, page_cpu / window_cpu))
    print("| the same against its floor (kept board, moving parts in their boxes, three value boxes) | %.3f s"
          " | floor %.3f s | %.2f | ≤ 1.3 |" % (page_cpu, floor_cpu, page_cpu / floor_cpu))
    print("| processor use (of one core) | %.3f | %.3f | — | — |" % (page_cpu / page_wall, window_cpu / window_wall))
    print("| processor time standing still for %d s, after its first frame | %.3f s | blank page %.3f s | — | page"
          " as the blank page |" % (IDLE_SECONDS, m(idle["page"]), m(idle["blank"])))
    print("| pacing at 20 ms (wall / 501 × 20 ms) | %.4f | %.4f | — | page ≤ 1.01 |"
          % (page_wall / IDEAL, window_wall / IDEAL))
    edit, graph = m(e[0] for e in edits), m(e[1] for e in edits)
    print("| problem editor: keystroke to the board painted (beside グラフ表示 pressed, same page) | %.1f ms | グラフ表示 %.1f ms | %.2f | page ≤ 100 ms |"
          % (edit, graph, edit / graph))
    print("| page size | %.0f KiB | — | — | ≤ 600 KiB |" % (size / 1024))
    if errors:
        print("script errors:", errors, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
