#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built page opened from disk in headless Chromium and driven with real
mouse, key and touch input: its first screen beside the window's, runs to
the lake, a run nested in another, strokes under the pointer, the long
press, the end page, problems opened by a link, the file picker, a drop and
the chooser beside the window's pictures of them, the strip for a finger,
what a screen reader hears of a run, the problem editor driven by keys and
clicks (its link opened in a fresh page, its QR code read off the screen),
the mode 予想 drawn, checked, walked, saved and opened, and no script error;
the keeping of the board (keep_test.py), the repaints beside a whole one
(repaint_test.py) and the lesson by finger in Firefox and WebKit
(engines_test.py) run with them.

usage: page_test.py build-web/walkgraph.html window-initial.png build/app/walkgraph-shot
"""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import tomllib
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, PageCase, DecodePng  # noqa: E402
import engines_test  # noqa: E402
import keep_test  # noqa: E402
import repaint_test  # noqa: E402
from engines_test import FirefoxTest, WebKitTest  # noqa: E402,F401
from keep_test import KeepTest  # noqa: E402,F401
from repaint_test import RepaintTest  # noqa: E402,F401

PAGE = None
WINDOW_SHOT = None
SHOT_TOOL = None
PROBLEMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "problems")
FAULTY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "faulty.toml")

# Canvas pixels to window pixels: the canvas's box and border.
CANVAS = (280 + 2, 96 + 2)

YELLOW = (0xFF, 0xFF, 0x00)
PINK = (0xFF, 0xC0, 0xC0)
RED = (0xFF, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
OLIVE = (0x80, 0x80, 0x00)

# The kinds of the editor's fields, numbered as the program numbers them.
KINDS = {name: i for i, name in enumerate(
    ["None", "Title", "Near", "Far", "Metres", "DistanceStep", "AxisMinutes", "StopEvery", "TimeStep", "Name", "From",
     "Start", "Legs", "Speed", "Amount", "To"])}


def Differing(a, b, box, tolerance=48, skip=None):
    x0, y0, w, h = box
    count = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if skip is not None and skip[0] <= x < skip[0] + skip[2] and skip[1] <= y < skip[1] + skip[3]:
                continue
            pa, pb = a.At(x, y), b.At(x, y)
            if max(abs(pa[k] - pb[k]) for k in range(3)) > tolerance:
                count += 1
    return count


def Near(a, b, tolerance=8):
    return all(abs(a[k] - b[k]) <= tolerance for k in range(3))


# Whole regions of the layout, and how many of their pixels may differ
# between the page and the window (the captions' smoothing differs between
# the two rasterisers).
REGIONS = [
    ("the scene: lake, road, markers, names", (120, 100, 160, 570), 0.02),
    ("the graph's grid and axes", (282, 140, 725, 530), 0.005),
    ("the title and the clock's captions", (0, 0, 480, 56), 0.03),
    ("the buttons and frames", (0, 56, 130, 600), 0.04),
    ("the toggles and the speed box", (300, 36, 620, 56), 0.03),
    ("the whole window", (0, 0, 1024, 687), 0.015),
]


def Code(path):
    """A file as a link carries it: base64url without its padding."""
    with open(path, "rb") as f:
        return base64.urlsafe_b64encode(f.read()).decode("ascii").rstrip("=")


def Title(path):
    with open(path, "rb") as f:
        return tomllib.load(f)["title"]


def WindowShot(problem):
    """The window's first screen with the problem in `problem`, offscreen."""
    with tempfile.NamedTemporaryFile(suffix=".png") as out:
        subprocess.run([SHOT_TOOL, "--problem", problem, out.name, "initial"], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(out.name, "rb") as f:
            return DecodePng(f.read())


class PageTest(PageCase):
    def Page(self):
        return PAGE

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

    def LikeTheWindow(self, window, what=""):
        """The page's screen region by region beside the window's picture; the
        strip's folded button, which the window has not, is left out."""
        page = self.browser.Shot()
        self.assertEqual((page.width, page.height), (window.width, window.height))
        fold = [int(round(v)) for v in self.browser.Box("#wg-strip-fold")]
        for name, box, share in REGIONS:
            with self.subTest(what + name):
                diff = Differing(page, window, box, skip=fold)
                self.assertLessEqual(diff, share * box[2] * box[3], "%s: %d pixels differ" % (name, diff))

    def test_first_screen_is_the_windows(self):
        with open(WINDOW_SHOT, "rb") as f:
            self.LikeTheWindow(DecodePng(f.read()))

    def test_labels_stand_where_the_windows_stand(self):
        page = self.browser.Shot()
        window = DecodePng(open(WINDOW_SHOT, "rb").read())

        # The run of the label's own colour along one row from its left edge:
        # its box, where the caption's ink leaves that row bare.
        def Box(shot, x, y, colour):
            end = x
            while end < shot.width and Near(shot.At(end, y), colour, 4):
                end += 1
            return end - x

        # Label, its left, a row inside its box clear of the ink, its colour
        # and its width in the layout.
        rows = [
            ("P's name tag", 136, 648, YELLOW, 48),
            ("Q's name tag", 200, 648, (0xFF, 0x80, 0x80), 50),
            ("the title", 8, 8, (0x00, 0x80, 0x00), 254),
        ]
        for name, x, y, colour, width in rows:
            with self.subTest(name):
                self.assertEqual(Box(window, x, y, colour), width, "the window's box")
                self.assertEqual(Box(page, x, y, colour), width, "the page's box")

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
        # Every text the clock shows, as the program writes it.
        b.Eval(
            "window.trail = []; (() => { const clock = document.querySelector('[data-name=Text1]');"
            " let last = clock.value; const sync = WG.Sync;"
            " WG.Sync = function () { sync.apply(this, arguments);"
            " if (clock.value !== last) { last = clock.value; trail.push(last); } }; })()")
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

    # Problems.
    def Problem(self, name):
        return os.path.join(PROBLEMS, name)

    def ShownProblem(self, path):
        self.browser.WaitFor("document.title === %r" % Title(path))
        self.Settled("0.0")

    def Choose(self, title):
        """The strip's 問題, folded at this size, then a title in the chooser."""
        b = self.browser
        b.ClickOn("#wg-strip-fold")
        b.ClickOn('.wg-strip-entry[data-id="problems"]')
        b.WaitFor("document.getElementById('wg-problems').open")
        # Every problem of the unit, by its title.
        listed = b.Eval("[...document.querySelectorAll('.wg-problem-list button')].map(e => e.textContent)")
        self.assertEqual(listed, [Title(os.path.join(PROBLEMS, f)) for f in sorted(os.listdir(PROBLEMS))
                                  if f.endswith(".toml")])
        b.Eval("[...document.querySelectorAll('#wg-problems button')].find(e => e.textContent === %r).click()" % title)

    def test_a_problem_opens_by_link_picker_drop_and_chooser_as_in_the_window(self):
        b = self.browser
        rows = [
            ("a link", "deai.toml", lambda path: b.Open(PAGE, "#problem=" + Code(path) + "&from=teacher")),
            ("the picker", "oitsuku.toml", lambda path: (b.Key("o", "KeyO", 79, ctrl=True), b.AnswerFileChooser(path))),
            ("a drop", "yasumi.toml", lambda path: b.DropFiles(600, 400, [path])),
            ("the chooser", "oufuku.toml", lambda path: self.Choose(Title(path))),
        ]
        b.call("Page.setInterceptFileChooserDialog", enabled=True)
        for route, name, open_it in rows:
            with self.subTest(route):
                path = self.Problem(name)
                if route == "a link":
                    b.call("Page.navigate", url="about:blank")
                open_it(path)
                self.ShownProblem(path)
                self.assertEqual(b.Eval("document.getElementById('wg-root').getAttribute('aria-label')"), Title(path))
                self.LikeTheWindow(WindowShot(path), route + ": ")
                # The run buttons are named after the problem's walkers.
                first = b.Eval("document.querySelector('[data-name=Command1]').textContent")
                self.assertEqual(b.Eval("document.querySelector('[data-name=Command1]').getAttribute('aria-label')"),
                                 "自動 " + first)

    def test_a_faulty_problem_is_one_line_and_leaves_the_board(self):
        b = self.browser
        b.call("Page.setInterceptFileChooserDialog", enabled=True)
        b.Drag([(450, 350), (550, 350)])
        self.Speed("20")
        self.Press("Command2")
        rows = [
            ("a link", lambda: b.Eval("location.hash = %r" % ("problem=" + Code(FAULTY))),
             "リンク:6:10: 道のりは正の数でなければなりません（0）"),
            ("a broken link", lambda: b.Eval("location.hash = 'problem=dGl0bGU+'"),
             "リンク: 問題の符号が読めません（base64url で書かれていません）"),
            ("the picker", lambda: (b.Key("o", "KeyO", 79, ctrl=True), b.AnswerFileChooser(FAULTY)),
             "faulty.toml:6:10: 道のりは正の数でなければなりません（0）"),
            ("a drop", lambda: b.DropFiles(600, 400, [FAULTY]), "faulty.toml:6:10: 道のりは正の数でなければなりません（0）"),
        ]
        for route, open_it, line in rows:
            with self.subTest(route):
                before = float(self.Clock())
                open_it()
                b.WaitFor("document.getElementById('wg-fault').open")
                self.assertEqual(b.Eval("document.getElementById('wg-fault-line').textContent"), line)
                b.Eval("[...document.querySelectorAll('#wg-fault button')].find(e => e.textContent === '閉じる').click()")
                b.WaitFor("!document.getElementById('wg-fault').open")
                # The run goes on from where it was.
                b.WaitFor("parseFloat(document.querySelector('[data-name=Text1]').value) > %r" % before)
        self.Settled(" 50.0", 60)
        self.assertEqual(b.Eval("document.title"), "学校からＡ湖まで")
        shot = b.Shot()
        self.assertTrue(Near(shot.At(500, 350), RED, 40), "the stroke: %s" % (shot.At(500, 350),))
        self.assertTrue(Near(shot.At(169, 216), YELLOW))
        self.assertTrue(Near(shot.At(225, 216), PINK))

    # The problem editor.
    @staticmethod
    def Field(kind, walker=-1, leg=-1):
        """A field of the editor's form, by the program's numbering of its kinds."""
        return "#wg-ed-%d-%d-%d" % (KINDS[kind], walker, leg)

    def EditorButton(self, text):
        self.browser.Eval("[...document.querySelectorAll('#wg-editor button')].find(e => e.textContent === %r).click()"
                          % text)

    def Fill(self, selector, text):
        """Clicks into a field, selects what it holds and types `text` over it."""
        b = self.browser
        b.ClickOn(selector)
        b.Eval("document.querySelector(%r).select()" % selector)
        b.Type(text)

    def OpenEditor(self):
        b = self.browser
        b.Key("e", "KeyE", 69, ctrl=True)
        b.WaitFor("document.querySelector(%r) !== null && !document.getElementById('wg-editor').hidden"
                  % self.Field("Title"))

    def Accessible(self, name):
        """The roles and descriptions of the nodes a screen reader knows by `name`."""
        b = self.browser
        root = b.call("DOM.getDocument", depth=0)["root"]["nodeId"]
        nodes = b.call("Accessibility.queryAXTree", nodeId=root, accessibleName=name)["nodes"]
        return [(n["role"]["value"], n.get("description", {}).get("value", "")) for n in nodes]

    def test_the_editor_makes_a_problem_that_a_link_and_its_qr_code_carry(self):
        b = self.browser
        downloads = tempfile.mkdtemp(prefix="wg-downloads-")
        self.addCleanup(shutil.rmtree, downloads, True)
        b.call("Page.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        self.OpenEditor()
        # Beside the board, never over it.
        self.assertFalse(self.Overlap(b.Box("#wg-editor"), b.Box("#wg-root")), "the editor covers the board")
        # Every field is known to a reader by its label.
        for label, role in [("題名", "textbox"), ("道のり（m）", "textbox"), ("時間の軸（分）", "textbox"),
                            ("出発する端", "combobox"), ("速さ（m/分）", "textbox"), ("向き", "combobox")]:
            with self.subTest(label):
                self.assertIn(role, [r for r, _ in self.Accessible(label)])
        # The textbook's 追いつく problem, from the plain template.
        self.EditorButton("白紙（１人、１区間）")
        b.WaitFor("document.querySelector(%r).value === '新しい問題'" % self.Field("Title"))
        self.assertIsNone(b.Eval("document.querySelector(%r)" % self.Field("Name", 1)))
        self.EditorButton("２人目を足す")
        b.WaitFor("document.querySelector(%r) !== null" % self.Field("Name", 1))
        typed = [
            (self.Field("Title"), "弟に追いつく"),
            (self.Field("Near"), "家"),
            (self.Field("Far"), "駅"),
            (self.Field("Metres"), "１８００"),
            (self.Field("AxisMinutes"), "30"),
            (self.Field("Name", 0), "弟"),
            (self.Field("Speed", 0, 0), "60"),
            (self.Field("Amount", 0, 0), "1800"),
            (self.Field("Name", 1), "兄"),
            (self.Field("Start", 1), "10"),
            (self.Field("Speed", 1, 0), "180"),
        ]
        for selector, text in typed:
            self.Fill(selector, text)
        # The second walker's leg goes by its metres, as the first's.
        b.Eval("(() => { const by = document.querySelector('#wg-ed-12-1--1 select[aria-label=\"時間か道のりか\"]');"
               " by.value = '1'; by.dispatchEvent(new Event('change')); })()")
        b.WaitFor("document.querySelector(%r) !== null" % self.Field("Amount", 1, 0))
        self.Fill(self.Field("Amount", 1, 0), "1800")
        # The board shows the problem as it stands, as after グラフ表示.
        b.WaitFor("document.title === '弟に追いつく'")
        b.WaitFor("document.getElementById('wg-ed-status').textContent === '' && "
                  "[...document.querySelectorAll('.wg-ed-fault')].every(e => e.hidden)")

        self.EditorButton("保存")
        saved = os.path.join(downloads, "弟に追いつく.toml")
        deadline = time.time() + 10
        while not os.path.exists(saved) and time.time() < deadline:
            time.sleep(0.05)
        with open(saved, "rb") as f:
            text = f.read()
        problem = tomllib.loads(text.decode("utf-8"))
        with open(self.Problem("oitsuku.toml"), "rb") as f:
            textbook = tomllib.load(f)
        # The saved file says what the textbook's leaves to the reader.
        for walker in textbook["walker"]:
            walker.setdefault("from", textbook["road"]["near"])
            walker.setdefault("start", 0)
        for key in ("title", "road", "walker"):
            self.assertEqual(problem[key], textbook[key], key)
        self.assertIn(b"#", text, "the saved file carries its comments")

        # The link: the page's own address with the file, and its QR code,
        # with the note that a page from disk reaches no pupil.
        self.EditorButton("リンク")
        b.WaitFor("document.getElementById('wg-ed-link').open")
        link = b.Eval("document.getElementById('wg-ed-link-address').value")
        self.assertEqual(link, "file://" + os.path.abspath(PAGE) + "#problem=" + Code(saved))
        self.assertFalse(b.Eval("document.getElementById('wg-ed-link-note').hidden"))
        modules = int(b.Eval("document.getElementById('wg-ed-qr').dataset.modules"))
        self.assertGreaterEqual(b.Box("#wg-ed-qr")[2], 4 * (modules + 8))
        b.Eval("document.getElementById('wg-ed-qr').scrollIntoView()")
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            shot.write(base64.b64decode(b.call("Page.captureScreenshot", format="png")["data"]))
            shot.flush()
            read = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sbinary", shot.name], capture_output=True, check=True)
        self.assertEqual(read.stdout.decode("utf-8").rstrip("\n"), link)
        b.Eval("[...document.querySelectorAll('#wg-ed-link button')].find(e => e.textContent === '閉じる').click()")

        # 授業で使う: the lesson goes on with it at its initial screen, as the
        # window draws the saved file; and so does a fresh page opened by the link.
        self.EditorButton("授業で使う")
        b.WaitFor("document.getElementById('wg-editor').hidden")
        self.Settled("0.0")
        window = WindowShot(saved)
        self.LikeTheWindow(window, "used: ")
        b.call("Page.navigate", url="about:blank")
        b.call("Page.navigate", url=link)
        b.WaitFor("document.title === '弟に追いつく'", 30)
        self.Settled("0.0")
        self.LikeTheWindow(window, "linked: ")

    def test_a_link_too_long_for_a_qr_code_is_still_given(self):
        b = self.browser
        self.OpenEditor()
        self.EditorButton("白紙（１人、１区間）")
        # An end's name is shown in no room of its own, so a long one is sound.
        self.Fill(self.Field("Near"), "長" * 1000)
        self.EditorButton("リンク")
        b.WaitFor("document.getElementById('wg-ed-link').open")
        self.assertGreater(b.Eval("document.getElementById('wg-ed-link-address').value.length"), 2953)
        self.assertTrue(b.Eval("document.getElementById('wg-ed-link-address').value.includes('#problem=')"))
        self.assertTrue(b.Eval("document.getElementById('wg-ed-qr').hidden"))
        self.assertEqual(b.Eval("document.getElementById('wg-ed-link-long').textContent"),
                         "この問題はQRコードにするには長すぎます。リンクをコピーして渡してください")

    def test_a_fault_stands_at_its_field_and_the_lesson_refuses_it(self):
        b = self.browser
        self.OpenEditor()
        self.EditorButton("白紙（１人、１区間）")
        b.WaitFor("document.title === '新しい問題'")
        legs = "#wg-ed-12-0--1"
        # The field typed into, what is typed, where the fault stands (its
        # field, its line) and where the focus goes.
        rows = [
            (self.Field("Title"), "　 ", self.Field("Title"), self.Field("Title"), "「title」が空白だけです"),
            (self.Field("Far"), "家", self.Field("Far"), self.Field("Far"), "道の両端が同じ名前です: 「家」"),
            (self.Field("Metres"), "０", self.Field("Metres"), self.Field("Metres"),
             "道のりは正の数でなければなりません（0）"),
            (self.Field("Metres"), "abc", self.Field("Metres"), self.Field("Metres"),
             "「metres」の分数が読めません: \"abc\"（\"50/3\" のように書きます）"),
            (self.Field("AxisMinutes"), "10", legs, self.Field("Amount", 0, 0),
             "Ｐさんの到着（20分）が時間の軸（10分）を超えています"),
            (self.Field("Start", 0), "-1", self.Field("Start", 0), self.Field("Start", 0), "出発の時刻は0分以降です（-1）"),
            (self.Field("Amount", 0, 0), "500", self.Field("Amount", 0, 0), self.Field("Amount", 0, 0),
             "Ｐさんは道の端に着きません（最後の区間は500 mの地点で終わります）"),
        ]
        for typed_at, text, at, focus, fault in rows:
            with self.subTest(fault):
                self.EditorButton("白紙（１人、１区間）")
                b.WaitFor("document.querySelector(%r).value === '新しい問題'" % self.Field("Title"))
                self.Fill(typed_at, text)
                line = "document.getElementById(document.querySelector(%r).getAttribute('aria-describedby'))" % at
                b.WaitFor("%s !== null && %s.textContent === %r && !%s.hidden" % (line, line, fault, line))
                # The board keeps the last sound problem.
                self.assertEqual(b.Eval("document.title"), "新しい問題")
                # Refused for the lesson and for a file, the focus on the fault.
                for button in ("授業で使う", "保存"):
                    b.Eval("document.activeElement.blur()")
                    self.EditorButton(button)
                    b.WaitFor("document.activeElement === document.querySelector(%r)" % focus)
                    self.assertFalse(b.Eval("document.getElementById('wg-editor').hidden"))
        # Told to a reader as the field's description.
        self.EditorButton("白紙（１人、１区間）")
        self.Fill(self.Field("Metres"), "０")
        b.WaitFor("document.querySelector(%r).getAttribute('aria-describedby') !== null" % self.Field("Metres"))
        self.assertIn(("textbox", "道のりは正の数でなければなりません（0）"), self.Accessible("道のり（m）"))
        # Closed, the board goes back to the problem it had.
        self.EditorButton("閉じる")
        b.WaitFor("document.getElementById('wg-editor').hidden")
        b.WaitFor("document.title === '学校からＡ湖まで'")
        self.Settled("0.0")
        with open(WINDOW_SHOT, "rb") as f:
            self.LikeTheWindow(DecodePng(f.read()), "closed: ")

    def test_the_editor_opens_from_the_strip_and_starts_from_a_file_or_the_screen(self):
        b = self.browser
        b.call("Page.setInterceptFileChooserDialog", enabled=True)
        b.ClickOn("#wg-strip-fold")
        b.ClickOn('.wg-strip-entry[data-id="editor"]')
        b.WaitFor("!document.getElementById('wg-editor').hidden && document.activeElement.id === %r"
                  % self.Field("Title")[1:])
        self.assertEqual(b.Eval("document.querySelector(%r).value" % self.Field("Title")), "学校からＡ湖まで")
        rows = [
            ("a file", lambda: (self.EditorButton("ファイルから…"), b.AnswerFileChooser(self.Problem("yasumi.toml"))),
             Title(self.Problem("yasumi.toml"))),
            ("the plain template", lambda: self.EditorButton("白紙（１人、１区間）"), "新しい問題"),
            ("the screen", lambda: self.EditorButton("画面の問題"), "学校からＡ湖まで"),
        ]
        for start, press, title in rows:
            with self.subTest(start):
                press()
                b.WaitFor("document.querySelector(%r).value === %r" % (self.Field("Title"), title))
                b.WaitFor("document.title === %r" % title)

    # The strip for a finger.
    def Boxes(self, selector):
        return self.browser.Eval(
            "[...document.querySelectorAll(%r)].filter(e => e.offsetParent !== null || getComputedStyle(e).position === 'fixed'"
            " && !e.closest('[hidden]')).map(e => { const r = e.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })" % selector)

    @staticmethod
    def Overlap(a, b):
        return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]

    def test_the_strip_stands_beside_the_layout_or_folds_outside_the_graph(self):
        b = self.browser
        rows = [
            ("4:3 tablet", 1024, 768, "bottom"),
            ("4:3 tablet upright", 768, 1024, "bottom"),
            ("16:9 screen", 1280, 720, "right"),
            ("16:9 projector", 1920, 1080, "right"),
            ("the layout's own size", 1024, 687, "fold"),
            # The page's eight entries stand taller than a phone on its side.
            ("a phone on its side", 640, 360, "fold"),
            ("a small window of the layout's shape", 800, 537, "fold"),
        ]
        for name, width, height, dock in rows:
            with self.subTest(name):
                b.Size(width, height)
                b.WaitFor("document.getElementById('wg-strip').dataset.dock === %r" % dock)
                time.sleep(0.3)
                board = b.Box("#wg-board")
                # The layout keeps the scale that fills the viewport.
                self.assertAlmostEqual(board[2], 1024 * min(width / 1024, height / 687), delta=1)
                entries = self.Boxes(".wg-strip-entry")
                fold = self.Boxes("#wg-strip-fold")
                if dock != "fold":
                    self.assertEqual(fold, [])
                    self.assertGreaterEqual(len(entries), 1)
                    for box in entries:
                        self.assertFalse(self.Overlap(box, board), "%s over the layout %s" % (box, board))
                        self.assertGreaterEqual(min(box[0], box[1]), 0)
                        self.assertLessEqual(box[0] + box[2], width)
                        self.assertLessEqual(box[1] + box[3], height)
                    continue
                self.assertEqual(entries, [])
                self.assertEqual(len(fold), 1)
                graph = b.Box("[data-name=gamen]")
                self.assertFalse(self.Overlap(fold[0], graph), "the fold %s over the graph %s" % (fold[0], graph))
                # In the layout's bottom left corner.
                self.assertLess(fold[0][0] - board[0], 0.05 * board[2])
                self.assertLess(board[1] + board[3] - (fold[0][1] + fold[0][3]), 0.05 * board[3])
                b.ClickOn("#wg-strip-fold")
                self.assertEqual(b.Eval("document.getElementById('wg-strip-fold').getAttribute('aria-expanded')"), "true")
                self.assertGreaterEqual(len(self.Boxes(".wg-strip-entry")), 1)
                b.Key("Escape", "Escape", 27)
                self.assertEqual(self.Boxes(".wg-strip-entry"), [])

    def test_a_finger_picks_a_speed_from_rows_it_can_hit(self):
        b = self.browser
        b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.assertTrue(b.Eval("matchMedia('(pointer: coarse)').matches"))

        def Tap(selector):
            x, y, w, h = b.Box(selector)
            b.Touch("touchStart", [(x + w / 2, y + h / 2)])
            b.Touch("touchEnd", [])

        Tap("[data-name=Combo1] button")
        b.WaitFor("!document.querySelector('[data-name=Combo1] .wg-list').hidden")
        rows = self.Boxes("[data-name=Combo1] .wg-list div")
        self.assertEqual(len(rows), 5)
        for x, y, w, h in rows:
            self.assertGreaterEqual(h, 40)
            self.assertGreaterEqual(w, 60)
        Tap("[data-name=Combo1] .wg-list div:nth-child(2)")
        b.WaitFor("document.querySelector('[data-name=Combo1] .wg-list').hidden")
        self.assertEqual(b.Eval("document.querySelector('[data-name=Combo1] input').value"), "5")

    def test_the_strip_shows_every_entry_pushed_with_its_name(self):
        b = self.browser
        b.Size(1024, 768)
        b.WaitFor("document.getElementById('wg-strip').dataset.dock === 'bottom'")
        b.Eval("(window.walkgraphStrip = window.walkgraphStrip || []).push("
               "{ id: 'try', label: '試す', name: '試しの操作', action: () => { window.tried = (window.tried || 0) + 1; } })")
        b.WaitFor("document.querySelector('.wg-strip-entry[data-id=try]') !== null")
        time.sleep(0.3)
        entry = '.wg-strip-entry[data-id="try"]'
        self.assertEqual(b.Eval("document.querySelector(%r).textContent" % entry), "試す")
        self.assertEqual(b.Eval("document.querySelector(%r).getAttribute('aria-label')" % entry), "試しの操作")
        self.assertEqual(b.Eval("document.getElementById('wg-strip').getAttribute('aria-label')"), "ページの操作")
        self.assertEqual(b.Eval("document.querySelector('[data-id=problems]').getAttribute('aria-label')"), "問題を選ぶ")
        self.assertEqual(b.Eval("document.querySelector('[data-id=editor]').getAttribute('aria-label')"), "問題を作る")
        b.ClickOn(entry)
        self.assertEqual(b.Eval("window.tried"), 1)
        # The page's own entries and the pushed one side by side, all clear of
        # the layout; the mode's own controls stand only while it is on.
        board = b.Box("#wg-board")
        boxes = self.Boxes(".wg-strip-entry")
        shown = b.Eval("[...document.querySelectorAll('.wg-strip-entry')].filter(e => !e.closest('[hidden]'))"
                       ".map(e => e.dataset.id)")
        for id in ("problems", "editor", "save", "print", "copy", "undo", "redo", "predict", "try"):
            self.assertIn(id, shown)
        self.assertEqual(len(boxes), len(shown))
        for box in boxes:
            self.assertFalse(self.Overlap(box, board))

    # The mode 予想, at a size where the strip stands below the layout.
    def Predicting(self, fragment="#predict"):
        b = self.browser
        b.Size(1024, 768)
        b.Open(PAGE, fragment)
        b.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")
        b.WaitFor("document.querySelector('#wg-strip').dataset.dock === 'bottom'")
        time.sleep(0.2)

    @staticmethod
    def Entry(entry):
        return '.wg-strip-entry[data-id="%s"]' % entry

    def Pressed(self, entry):
        return self.browser.Eval("document.querySelector(%r)?.getAttribute('aria-pressed')" % self.Entry(entry))

    def Shown(self, entry):
        return self.browser.Eval("document.querySelector(%r) !== null" % self.Entry(entry))

    def Tap(self, selector):
        x, y, w, h = self.browser.Box(selector)
        self.browser.Touch("touchStart", [(x + w / 2, y + h / 2)])
        self.browser.Touch("touchEnd", [])

    def OnGraph(self, minutes, metres):
        """The viewport's point of a moment and a distance on the lake's graph:
        ten layout pixels a minute from x 350, eight metres a pixel up from y 603."""
        left, top, width, _ = self.browser.Box("#wg-board")
        k = width / 1024
        return (left + (350 + 10 * minutes) * k, top + (603 - metres / 8) * k)

    def Pixel(self, minutes, metres):
        x, y = self.OnGraph(minutes, metres)
        return self.browser.Shot().At(int(round(x)), int(round(y)))

    def AnswerWaits(self):
        return self.browser.Eval("document.querySelector('[data-name=Command1]').disabled")

    def test_a_prediction_is_drawn_checked_heard_and_walked(self):
        b = self.browser
        self.Predicting()
        self.assertEqual(self.Pressed("predict"), "true")
        self.assertTrue(self.AnswerWaits())
        self.assertEqual([b.Eval("document.querySelector(%r).getAttribute('aria-label')" % self.Entry("predict-walker-%d" % w))
                          for w in range(2)], ["Ｐさんの予想", "Ｑさんの予想"])
        # P along his answer with the mouse: to the rest at 2400 m, there
        # until 37.5 minutes, on to the lake at 50.
        answer = [(m / 2, 80 * m / 2) for m in range(0, 61)] + [(30 + m / 2, 2400) for m in range(1, 16)] + \
                 [(37.5 + m / 2, 2400 + 32 * m) for m in range(1, 26)]
        b.Drag([self.OnGraph(*p) for p in answer])
        time.sleep(0.2)
        self.assertTrue(Near(self.Pixel(15, 1200), OLIVE, 40), "P's prediction: %s" % (self.Pixel(15, 1200),))
        # Q with a finger, over a stretch of his walk only; the page stays put.
        self.Tap(self.Entry("predict-walker-1"))
        b.WaitFor("document.querySelector(%r).getAttribute('aria-pressed') === 'true'" % self.Entry("predict-walker-1"))
        board = b.Box("#wg-board")
        stroke = [self.OnGraph(m / 2, 1000) for m in range(0, 21)]
        b.Touch("touchStart", [stroke[0]])
        for point in stroke[1:]:
            b.Touch("touchMove", [point])
        b.Touch("touchEnd", [])
        time.sleep(0.2)
        self.assertEqual(b.Box("#wg-board"), board)
        self.assertEqual(b.Eval("[scrollX, scrollY, document.scrollingElement.scrollTop]"), [0, 0, 0])
        self.assertTrue(Near(self.Pixel(5, 1000), RED, 40), "Q's prediction: %s" % (self.Pixel(5, 1000),))
        # The check, seen, heard and in the accessibility tree.
        self.Listen()
        b.ClickOn(self.Entry("predict-check"))
        b.WaitFor("!document.getElementById('wg-predict-lines').hidden")
        lines = b.Eval("[...document.querySelectorAll('#wg-predict-lines p')].map(p => p.textContent)")
        score = re.fullmatch(r"Ｐさん: 平均のずれ (\d+) m（予想した時間 (\d+) %）", lines[0])
        self.assertIsNotNone(score, lines[0])
        self.assertLessEqual(int(score.group(1)), 32)
        self.assertGreaterEqual(int(score.group(2)), 95)
        self.assertRegex(lines[1], r"^Ｑさん: 予想した時間 \d+ %（半分に足りないので、ずれは出しません）$")
        self.assertIn("Ｐさんの休み: 予想 ", "\n".join(lines))
        self.assertTrue(any(line.startswith("Ｐさんの休み: ") and line.endswith(" / 答え 30.0 分〜37.5 分 2400 m")
                            for line in lines), lines)
        self.assertFalse(self.AnswerWaits())
        b.WaitFor("heard.length > 0")
        self.assertEqual(self.Heard()[-1][1].split("\n"), lines)
        x, y, w, h = b.Box("#wg-predict-lines")
        self.assertTrue(w > 0 and h > 0 and board[1] <= y and y + h <= board[1] + board[3])
        b.call("Accessibility.enable")
        texts = [n["name"]["value"] for n in b.call("Accessibility.getFullAXTree")["nodes"]
                 if n.get("role", {}).get("value") == "StaticText" and "name" in n]
        for line in lines:
            self.assertIn(line, texts)
        # The walk of the predictions, at once at speed 0.
        self.Speed("0")
        self.Listen()
        b.ClickOn(self.Entry("predict-walk"))
        b.WaitFor("heard.length > 0 && heard[heard.length - 1][1] === '予想で歩き終わりました'", 20)
        self.assertEqual(self.Clock().strip(), "50.0")

    def test_a_prediction_too_fast_walks_ahead_of_the_faint_true_marker(self):
        b = self.browser
        self.Predicting()
        # P at the lake in 20 minutes, where he takes 50.
        b.Drag([self.OnGraph(m, 160 * m) for m in range(0, 21)])
        self.Speed("20")
        b.ClickOn(self.Entry("predict-walk"))
        b.WaitFor("parseFloat(document.querySelector('[data-name=Text1]').value) >= 10", 20)
        shot = b.Shot()
        top = b.Box("#wg-board")[1]
        # The road, below the lake's picture; a faint marker is a pale yellow.
        column = [(y, shot.At(169, int(top) + y)) for y in range(215, 640)]
        solid = [y for y, p in column if Near(p, YELLOW, 8)]
        faint = [y for y, p in column if not Near(p, YELLOW, 8) and abs(p[0] - p[1]) < 8 and p[0] > p[2] + 30
                 and all(abs(y - s) > 3 for s in solid)]
        self.assertTrue(solid and faint, "markers on the road: %d solid, %d faint" % (len(solid), len(faint)))
        # Nearer the lake, at the top of the road, than his true walk.
        self.assertLess(max(solid), min(faint))

    def test_a_link_opens_a_problem_in_the_mode_and_f7_leaves_it(self):
        b = self.browser
        path = self.Problem("deai.toml")
        with open(path, "rb") as f:
            names = [w["name"] for w in tomllib.load(f)["walker"]]
        self.Predicting("#problem=" + Code(path) + "&predict")
        self.ShownProblem(path)
        self.assertEqual(self.Pressed("predict"), "true")
        self.assertEqual([b.Eval("document.querySelector(%r).getAttribute('aria-label')" % self.Entry("predict-walker-%d" % w))
                          for w in range(len(names))], [n + "の予想" for n in names])
        self.assertTrue(self.AnswerWaits())
        before = self.Pixel(20, 1500)
        b.Drag([self.OnGraph(10 + m, 1500) for m in range(21)])
        time.sleep(0.2)
        self.assertFalse(Near(self.Pixel(20, 1500), before, 40))
        for pressed, waits in [("false", False), ("true", True)]:
            with self.subTest(pressed=pressed):
                b.Key("F7", "F7", 118)
                b.WaitFor("document.querySelector(%r).getAttribute('aria-pressed') === %r" % (self.Entry("predict"), pressed))
                self.assertEqual(self.AnswerWaits(), waits)
                self.assertEqual(self.Shown("predict-clear"), waits)
                time.sleep(0.2)
                # Off, the board shows no prediction; back on, it is there again.
                self.assertEqual(Near(self.Pixel(20, 1500), before, 40), not waits)

    def test_a_prediction_saved_opens_faint_from_the_picker_and_a_drop(self):
        b = self.browser
        self.Predicting()
        b.call("Page.setInterceptFileChooserDialog", enabled=True)
        with tempfile.TemporaryDirectory() as folder:
            b.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
            b.Drag([self.OnGraph(10 + m / 2, 800 + 40 * m) for m in range(41)])
            b.ClickOn(self.Entry("predict-save"))
            saved = os.path.join(folder, "Ｐさんの予想.toml")
            deadline = time.time() + 10
            while not os.path.exists(saved) and time.time() < deadline:
                time.sleep(0.1)
            with open(saved, "rb") as f:
                prediction = tomllib.load(f)
            self.assertEqual((prediction["title"], prediction["walker"]), (Title(self.Problem("lake.toml")), "Ｐさん"))
            self.assertAlmostEqual(prediction["points"][0][0], 10, delta=0.2)
            self.assertAlmostEqual(prediction["points"][-1][0], 30, delta=0.2)
            self.assertAlmostEqual(dict(prediction["points"])[20], 1600, delta=40)
            b.ClickOn(self.Entry("predict-clear"))
            time.sleep(0.2)
            self.assertTrue(Near(self.Pixel(20, 1600), WHITE, 8))
            rows = [
                ("the picker", lambda: (b.ClickOn(self.Entry("predict-open")), b.AnswerFileChooser(saved))),
                ("a drop", lambda: b.DropFiles(600, 400, [saved])),
            ]
            for route, open_it in rows:
                with self.subTest(route):
                    open_it()
                    time.sleep(0.5)
                    # Faint: between the canvas's white and the walker's colour.
                    faint = self.Pixel(20, 1600)
                    self.assertFalse(Near(faint, WHITE, 8), faint)
                    self.assertFalse(Near(faint, OLIVE, 40), faint)
                    self.assertGreater(faint[0], OLIVE[0])
            # A problem dropped in the mode is still a problem.
            deai = self.Problem("deai.toml")
            b.DropFiles(600, 400, [deai])
            self.ShownProblem(deai)

    # What a screen reader hears of a run.
    def Heard(self):
        return self.browser.Eval("heard")

    def Listen(self):
        self.browser.Eval(
            "window.heard = []; if (window.listener === undefined) { const live = document.querySelector('[aria-live]');"
            " window.listener = new MutationObserver(() => heard.push([performance.now(), live.textContent]));"
            " listener.observe(live, {childList: true, characterData: true, subtree: true}); }")

    def AssertPaced(self, heard):
        for (a, _), (b, text) in zip(heard, heard[1:]):
            self.assertGreaterEqual(b - a, 990, "%r came %.0f ms after the last" % (text, b - a))

    def test_a_run_is_heard_as_in_the_window(self):
        b = self.browser
        # One live region, and the clock is none.
        self.assertEqual(b.Eval("document.querySelectorAll('[aria-live]').length"), 1)
        self.assertEqual(b.Eval("document.querySelector('[data-name=Text1]').closest('[aria-live]')"), None)
        with self.subTest("automatic"):
            self.Listen()
            self.Speed("20")
            self.Press("Command2")
            b.WaitFor("heard.length > 0 && heard[heard.length - 1][1] === '50.0 分、終わり'", 40)
            heard = self.Heard()
            self.assertEqual([t for _, t in heard], ["%d.0 分" % m for m in range(5, 50, 5)] + ["50.0 分、終わり"])
            self.AssertPaced(heard)
        with self.subTest("manual"):
            time.sleep(1.1)
            self.Listen()
            self.Speed("0")
            self.Press("Command4")
            # The reset lets the run pass its first stop: 0.0 is told, and the
            # run stands at 5.0.
            b.WaitFor("heard.length > 0 && heard[0][1] === '0.0 分'", 5)
            for m in range(5, 50, 5):
                b.WaitFor("heard.length > 0 && heard[heard.length - 1][1] === %r" % ("%d.0 分" % m), 5)
                self.assertEqual(self.Clock().strip(), "%d.0" % m)
                self.Press("Command6")
            b.WaitFor("heard.length > 0 && heard[heard.length - 1][1] === '50.0 分、終わり'", 5)
            heard = self.Heard()
            self.assertEqual([t for _, t in heard], ["%d.0 分" % m for m in range(0, 50, 5)] + ["50.0 分、終わり"])
            self.AssertPaced(heard)


if __name__ == "__main__":
    PAGE, WINDOW_SHOT, SHOT_TOOL = sys.argv[1], sys.argv[2], sys.argv[3]
    engines_test.PAGE = keep_test.PAGE = repaint_test.PAGE = PAGE
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
