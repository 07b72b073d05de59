#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built page opened from disk in headless Chromium and driven with real
mouse, key and touch input: its first screen beside the window's, runs to
the lake, a run nested in another, strokes under the pointer, the long
press, the end page, and no script error; the keeping of the board
(keep_test.py) and the repaints beside a whole one (repaint_test.py) run
with them.

usage: page_test.py build-web/walkgraph.html window-initial.png
"""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, DecodePng  # noqa: E402
import keep_test  # noqa: E402
import repaint_test  # noqa: E402
from keep_test import KeepTest  # noqa: E402,F401
from repaint_test import RepaintTest  # noqa: E402,F401

PAGE = None
WINDOW_SHOT = None

# Canvas pixels to window pixels: the canvas's box and border.
CANVAS = (280 + 2, 96 + 2)

YELLOW = (0xFF, 0xFF, 0x00)
PINK = (0xFF, 0xC0, 0xC0)
RED = (0xFF, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)


def Differing(a, b, box, tolerance=48):
    x0, y0, w, h = box
    count = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            pa, pb = a.At(x, y), b.At(x, y)
            if max(abs(pa[k] - pb[k]) for k in range(3)) > tolerance:
                count += 1
    return count


def Near(a, b, tolerance=8):
    return all(abs(a[k] - b[k]) <= tolerance for k in range(3))


class PageTest(unittest.TestCase):
    def setUp(self):
        self.browser = Browser()
        self.browser.Open(PAGE)
        # The program has painted its first frame once it waits for input.
        self.browser.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")

    def tearDown(self):
        errors = list(self.browser.errors)
        page_errors = self.browser.Eval("WG.Errors()") if self.browser.ws else 0
        self.browser.Close()
        self.assertEqual(errors, [], "script errors")
        self.assertEqual(page_errors, 0)

    # Helpers in layout pixels (the viewport is the layout's own size).
    def Clock(self):
        return self.browser.Eval("document.querySelector('[data-name=Text1]').value")

    def Speed(self, text):
        b = self.browser
        b.ClickOn("[data-name=Combo1] input")
        b.Eval("document.querySelector('[data-name=Combo1] input').select()")
        b.Type(text)
        b.WaitFor("document.querySelector('[data-name=Combo1] input').value === %r" % text)

    def Press(self, name):
        self.browser.ClickOn("[data-name=%s]" % name)

    def Settled(self, clock, seconds=30):
        self.browser.WaitFor("document.querySelector('[data-name=Text1]').value === %r" % clock, seconds)
        time.sleep(0.2)

    def test_first_screen_is_the_windows(self):
        page = self.browser.Shot()
        window = DecodePng(open(WINDOW_SHOT, "rb").read())
        self.assertEqual((page.width, page.height), (window.width, window.height))
        # Whole regions of the layout, and how many of their pixels may differ
        # (the captions' smoothing differs between the two rasterisers).
        regions = [
            ("the scene: lake, road, markers, names", (120, 100, 160, 570), 0.02),
            ("the graph's grid and axes", (282, 140, 725, 530), 0.005),
            ("the title and the clock's captions", (0, 0, 480, 56), 0.03),
            ("the buttons and frames", (0, 56, 130, 600), 0.04),
            ("the toggles and the speed box", (300, 36, 620, 56), 0.03),
            ("the whole window", (0, 0, window.width, window.height), 0.015),
        ]
        for name, box, share in regions:
            with self.subTest(name):
                diff = Differing(page, window, box)
                self.assertLessEqual(diff, share * box[2] * box[3], "%s: %d pixels differ" % (name, diff))

    def test_runs_at_speed_zero_reach_the_lake(self):
        rows = [
            ("Command1", [(169, 216, YELLOW)], [(225, 616, PINK)]),
            ("Command2", [(169, 216, YELLOW), (225, 216, PINK)], []),
        ]
        for button, at_lake, at_school in rows:
            with self.subTest(button):
                self.Speed("0")
                self.Press(button)
                self.Settled(" 50.0")
                shot = self.browser.Shot()
                for x, y, colour in at_lake + at_school:
                    self.assertTrue(Near(shot.At(x, y), colour), "%s at (%d,%d): %s" % (button, x, y, shot.At(x, y)))
                # Reset for the next row: the markers back at the school.
                self.Press("Command3")
                self.Settled("0.0")

    def test_a_run_nested_in_another_plays_step_for_step(self):
        b = self.browser
        b.Eval(
            "window.trail = [];"
            "new MutationObserver(() => trail.push(document.querySelector('.wg-live').textContent))"
            ".observe(document.querySelector('.wg-live'), {childList: true, characterData: true, subtree: true});")
        self.Speed("20")
        self.Press("Command2")
        # One more than the steps asked for below: the reset's "0.0" may be
        # the trail's first entry, and is dropped there.
        b.WaitFor("trail.length >= 41")
        # P alone during the first leg of P and Q.
        self.Press("Command1")
        self.Settled(" 50.0", 60)
        b.WaitFor("trail.filter(t => t === ' 50.0').length >= 2", 60)
        time.sleep(0.3)
        trail = b.Eval("trail")
        clocks = [t.strip() for t in trail]
        # The outer run up to the click, the inner run whole, then the outer
        # run going on at 30.0 minutes to the lake.
        if clocks[0] == "0.0":
            clocks = clocks[1:]
        inner_start = clocks.index("0.0")
        outer = clocks[:inner_start]
        self.assertGreaterEqual(len(outer), 30)
        self.assertEqual(outer, ["%.1f" % (s / 10) for s in range(1, len(outer) + 1)])
        inner_end = clocks.index("50.0", inner_start)
        self.assertEqual(clocks[inner_start:inner_end + 1], ["%.1f" % (s / 10) for s in range(0, 501)])
        rest = [c for c in clocks[inner_end + 1:]]
        self.assertEqual(rest[-201:], ["%.1f" % (s / 10) for s in range(300, 501)])
        shot = b.Shot()
        self.assertTrue(Near(shot.At(169, 216), YELLOW))
        self.assertTrue(Near(shot.At(225, 216), PINK))

    def test_strokes_land_under_the_pointer(self):
        b = self.browser
        # The thin red pen by default.
        path = [(400 + 4 * i, 300 + 2 * i) for i in range(51)]
        before = b.Shot()
        b.Drag(path)
        time.sleep(0.2)
        shot = b.Shot()
        # The ink lies beneath the grid: where a grid line crosses, it shows.
        inked = [(x, y) for x, y in path[1:-1] if before.At(x, y) == WHITE]
        self.assertGreater(len(inked), 30)
        for x, y in inked:
            self.assertTrue(Near(shot.At(x, y), RED, 40), "stroke at (%d,%d): %s" % (x, y, shot.At(x, y)))
        self.assertEqual(shot.At(400, 320), WHITE)
        # A finger draws too, in the bold yellow pen.
        self.browser.ClickOn('[data-name="Option1(5)"] input')
        b.Touch("touchStart", [(420, 450)])
        for i in range(1, 21):
            b.Touch("touchMove", [(420 + 10 * i, 450)])
        b.Touch("touchEnd", [])
        time.sleep(0.2)
        shot = b.Shot()
        for x in range(430, 610, 20):
            if before.At(x, 450) != WHITE:
                continue
            self.assertTrue(Near(shot.At(x, 450), YELLOW, 40), "touch at (%d,450): %s" % (x, shot.At(x, 450)))
        # A long press does what the right button does: wipes and resets.
        b.Touch("touchStart", [(700, 500)])
        time.sleep(1.0)
        b.Touch("touchEnd", [])
        time.sleep(0.2)
        shot = b.Shot()
        self.assertTrue(Near(shot.At(500, 350), WHITE, 8), "after the long press: %s" % (shot.At(500, 350),))
        self.assertTrue(Near(shot.At(500, 450), WHITE, 8))

    def test_right_button_wipes_and_resets(self):
        b = self.browser
        b.Drag([(450, 350), (550, 350)])
        self.Speed("0")
        self.Press("Command1")
        self.Settled(" 50.0")
        b.Click(600, 400, "right")
        self.Settled("0.0")
        time.sleep(0.2)
        shot = b.Shot()
        self.assertTrue(Near(shot.At(500, 350), WHITE, 8))
        self.assertTrue(Near(shot.At(169, 616), YELLOW))

    def test_scaled_to_fit_the_pen_stays_under_the_pointer(self):
        b = self.browser
        for width, height, ratio in [(1536, 1030, 1), (1280, 800, 1), (800, 700, 1), (1024, 687, 2), (1024, 687, 1.25)]:
            with self.subTest(size=(width, height, ratio)):
                b.Size(width, height, ratio)
                time.sleep(0.3)
                x, y, w, h = b.Box("#wg-board")
                scale = min(width / 1024, height / 687)
                self.assertAlmostEqual(w, 1024 * scale, delta=1)
                self.assertAlmostEqual(x, (width - w) / 2, delta=1)
                self.assertAlmostEqual(y, (height - h) / 2, delta=1)
                sx, sy = x + 500 * scale, y + 400 * scale
                b.Drag([(sx, sy), (sx + 60 * scale, sy)])
                time.sleep(0.2)
                shot = b.Shot()
                px, py = int((sx + 30 * scale) * ratio), int(sy * ratio)
                self.assertTrue(Near(shot.At(px, py), RED, 60), "ink at (%d,%d): %s" % (px, py, shot.At(px, py)))
                # What the partial repaints left is what a whole repaint
                # paints: no outline of a repainted box stays behind.
                b.ClickOn("[data-name=Command7]")
                time.sleep(0.3)
                partial = b.Shot()
                b.Eval("window.dispatchEvent(new Event('resize'))")
                time.sleep(0.3)
                whole = b.Shot()
                seams = Differing(partial, whole, (0, 0, whole.width, whole.height), 16)
                # A box's outline left behind is thousands of pixels; a lone
                # pixel where a smoothed edge meets a box's edge is not one.
                self.assertLessEqual(seams, 16, "%d pixels differ from a whole repaint" % seams)
                b.Click(sx, sy + 100 * scale, "right")
                time.sleep(0.2)

    def test_controls_carry_the_windows_names(self):
        names = self.browser.Eval(
            "[...document.querySelectorAll('[aria-label]')].map(e => e.getAttribute('aria-label'))")
        for name in ["自動 Ｐさん", "自動 Ｐさん・Ｑさん", "手動 Ｐさん", "手動 Ｐさん・Ｑさん", "表示速度", "時間",
                     "時間の値", "２人の差の値", "赤 太字", "赤 細字", "消しゴム 太字", "消しゴム 細字"]:
            self.assertIn(name, names)
        live = self.browser.Eval("document.querySelector('[aria-live=polite]').getAttribute('aria-label')")
        self.assertEqual(live, "時間")
        # Buttons, boxes and pens: no two with one role share a name.
        pairs = self.browser.Eval(
            "[...document.querySelectorAll('button[aria-label], input[aria-label]')]"
            ".map(e => (e.type || '') + '|' + e.getAttribute('aria-label'))")
        self.assertEqual(len(pairs), len(set(pairs)), pairs)

    def StoppedAt(self, seconds=30):
        """The clock once it has stood still for 0.4 s (a run at 20 ms steps
        moves it every 20 ms)."""
        deadline = time.time() + seconds
        last, since = self.Clock(), time.time()
        while time.time() < deadline:
            time.sleep(0.05)
            now = self.Clock()
            if now != last:
                last, since = now, time.time()
            elif time.time() - since >= 0.4 and now.strip() != "0.0":
                return now
        raise TimeoutError("the run did not stop")

    def test_page_down_goes_on_from_a_stop_and_only_there(self):
        b = self.browser
        self.Speed("20")
        self.Press("Command4")
        stop = self.StoppedAt()
        # Pressed twice, as a clicker that bounces: the second press comes
        # while the walk moves on and passes no stop.
        b.Key("PageDown", "PageDown", 34)
        b.Key("PageDown", "PageDown", 34)
        second = self.StoppedAt()
        self.assertAlmostEqual(float(second) - float(stop), 5.0, places=6)

    def test_tab_goes_round_in_the_windows_order(self):
        b = self.browser
        b.Eval("document.activeElement.blur()")
        seen = []
        for _ in range(8):
            b.Key("Tab", "Tab", 9)
            seen.append(b.Eval("(() => { const e = document.activeElement;"
                               " const c = e.closest('[data-name]'); return c ? c.dataset.name : e.tagName; })()"))
        self.assertEqual(seen, ["end", "Text1", "Combo1", "Command3", "Check1", "Check2", "Check3", "Check4"])

    def test_end_leaves_a_page_to_start_again(self):
        b = self.browser
        self.Speed("20")
        self.Press("Command1")
        b.WaitFor("document.querySelector('[data-name=Text1]').value !== '0.0'")
        self.Press("end")
        b.WaitFor("!document.getElementById('wg-ended').hidden")
        clock = self.Clock()
        time.sleep(0.3)
        self.assertEqual(self.Clock(), clock, "the run went on after the end")
        self.assertIn("Mona", b.Eval("document.getElementById('wg-about').textContent"))
        b.ClickOn("#wg-again")
        b.WaitFor("document.getElementById('wg-ended') && document.getElementById('wg-ended').hidden"
                  " && document.querySelector('[data-name=Text1]') && "
                  "document.querySelector('[data-name=Text1]').value === '0.0'", 30)


if __name__ == "__main__":
    PAGE, WINDOW_SHOT = sys.argv[1], sys.argv[2]
    keep_test.PAGE = repaint_test.PAGE = PAGE
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
