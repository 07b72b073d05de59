# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson by finger in Firefox and in WebKit (the engine of every iPad
browser), from disk and served: the strip beside the fitted layout, a run
started with its button, the finished graphs, a stroke under the finger
taken back from the strip, the long press, the mode 予想 traced and checked,
a problem chosen, the editor opened, the served page kept by its worker and
opened again with its server gone, and no script error. Each engine's tests
are skipped where it is not installed. Run by page_test.py."""
import functools
import http.server
import os
import re
import sys
import threading
import time
import tomllib
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from firefox import Firefox  # noqa: E402
from webkit import WebKit  # noqa: E402

PAGE = None
PROBLEMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "problems")

BLACK = (0x00, 0x00, 0x00)
RED = (0xFF, 0x00, 0x00)


def Near(a, b, tolerance=60):
    return all(abs(a[k] - b[k]) <= tolerance for k in range(3))


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Lesson:
    """The tests, for the engine class that a subclass names."""

    Engine = None

    @classmethod
    def setUpClass(cls):
        missing = cls.Engine.Missing()
        if missing:
            raise unittest.SkipTest("%s: %s" % (cls.Engine.name, missing))

    def setUp(self):
        self.engine = self.Engine()
        self.addCleanup(self.engine.Close)
        self.opened = False

    def WaitFor(self, expression, seconds=20):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.engine.Eval("!!(%s)" % expression):
                return
            time.sleep(0.05)
        self.fail("%s: waited in vain for %s" % (self.engine.name, expression))

    def Open(self, url, width, height):
        # Each page is checked before the next one takes its place.
        if self.opened:
            self.NoErrors()
        self.opened = True
        self.engine.Size(width, height)
        self.engine.Open(url)
        self.WaitFor("typeof WG !== 'undefined' && document.querySelector('[data-name=Text1]') !== null"
                     " && document.querySelector('[data-name=Text1]').value === '0.0'", 40)
        self.assertEqual(self.engine.Eval("[innerWidth, innerHeight]"), [width, height])

    def NoErrors(self):
        self.assertEqual(self.engine.errors, [], "script errors")
        self.assertEqual(self.engine.Eval("WG.Errors()"), 0)

    def Box(self, selector):
        return self.engine.Eval(
            "(() => { const r = document.querySelector(%r).getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()" % selector)

    def Tap(self, selector):
        x, y, w, h = self.Box(selector)
        self.engine.Pointer(self.engine.finger, [(x + w / 2, y + h / 2)])

    def Strip(self, entry):
        if self.engine.Eval("document.getElementById('wg-strip').dataset.dock === 'fold'"
                            " && document.getElementById('wg-strip-list').hidden"):
            self.Tap("#wg-strip-fold")
        self.Tap('.wg-strip-entry[data-id="%s"]' % entry)

    def Clock(self):
        return float(self.engine.Eval("document.querySelector('[data-name=Text1]').value"))

    def OnGraph(self, minutes, metres):
        """The viewport's point of a moment and a distance on the lake's graph:
        ten layout pixels a minute from x 350, eight metres a pixel up from y 603."""
        left, top, width, _ = self.Box("#wg-board")
        k = width / 1024
        return (left + (350 + 10 * minutes) * k, top + (603 - metres / 8) * k)

    def Inked(self, shot, point, colour):
        """Whether the colour lies within a few pixels above or below the point."""
        x, y = round(point[0]), round(point[1])
        return any(Near(shot.At(x, y + d), colour) for d in range(-4, 5))

    def Stroke(self, metres=800):
        """A stroke in the graph's empty upper right, and the point in its middle."""
        self.engine.Pointer(self.engine.finger, [self.OnGraph(40 + m / 2, metres) for m in range(31)])
        time.sleep(0.3)
        return self.OnGraph(47.5, metres)

    def test_the_lesson_by_finger_from_disk(self):
        self.Open("file://" + os.path.abspath(PAGE), 1024, 768)
        # A 4:3 tablet: the strip stands below the layout.
        self.assertEqual(self.engine.Eval("document.getElementById('wg-strip').dataset.dock"), "bottom")
        self.Tap("[data-name=Command2]")
        self.WaitFor("parseFloat(document.querySelector('[data-name=Text1]').value) >= 1")
        self.Tap("[data-name=Command7]")
        time.sleep(0.5)
        shot = self.engine.Shot()
        self.assertTrue(self.Inked(shot, self.OnGraph(15, 1200), BLACK), "P's graph")
        self.assertTrue(self.Inked(shot, self.OnGraph(15, 960), RED), "Q's graph")

        middle = self.Stroke()
        self.assertTrue(self.Inked(self.engine.Shot(), middle, RED), "the stroke under the finger")
        self.Strip("undo")
        time.sleep(0.3)
        self.assertFalse(self.Inked(self.engine.Shot(), middle, RED), "the stroke taken back")
        if self.engine.finger == "touch":
            middle = self.Stroke()
            self.engine.Pointer("touch", [self.OnGraph(20, 2800)], hold=900)
            time.sleep(0.3)
            self.assertFalse(self.Inked(self.engine.Shot(), middle, RED), "the long press wipes")

        # The mode 予想: P's answer traced, then checked.
        self.Strip("predict")
        self.WaitFor("document.querySelector('.wg-strip-entry[data-id=predict]').getAttribute('aria-pressed') === 'true'")
        answer = [(m / 2, 80 * m / 2) for m in range(0, 61)] + [(30 + m / 2, 2400) for m in range(1, 16)] + \
                 [(37.5 + m / 2, 2400 + 32 * m) for m in range(1, 26)]
        self.engine.Pointer(self.engine.finger, [self.OnGraph(*p) for p in answer])
        self.Strip("predict-check")
        self.WaitFor("document.querySelector('#wg-predict-lines p') !== null")
        line = self.engine.Eval("document.querySelector('#wg-predict-lines p').textContent")
        score = re.match(r"Ｐさん: 平均のずれ (\d+) m", line)
        self.assertIsNotNone(score, line)
        self.assertLessEqual(int(score.group(1)), 40)
        self.Strip("predict")
        self.WaitFor("document.querySelector('.wg-strip-entry[data-id=predict]').getAttribute('aria-pressed') === 'false'")

        # A problem of the unit, chosen by its title; the editor starts from it.
        with open(os.path.join(PROBLEMS, "deai.toml"), "rb") as f:
            title = tomllib.load(f)["title"]
        self.Strip("problems")
        self.WaitFor("document.getElementById('wg-problems').open")
        self.Tap('#wg-problems button[data-file="deai.toml"]')
        self.WaitFor("document.title === %r" % title)
        self.Strip("editor")
        self.WaitFor("!document.getElementById('wg-editor').hidden")
        self.assertEqual(self.engine.Eval("document.activeElement.value"), title)
        self.engine.Eval("[...document.querySelectorAll('#wg-editor button')].find(b => b.textContent === '閉じる')"
                         ".setAttribute('data-wg-close', '')")
        self.Tap("#wg-editor [data-wg-close]")
        self.WaitFor("document.getElementById('wg-editor').hidden")

        # A 16:9 screen: the strip beside the layout, the pen still under the
        # finger at the layout's new scale.
        self.Open("file://" + os.path.abspath(PAGE), 1280, 720)
        self.assertEqual(self.engine.Eval("document.getElementById('wg-strip').dataset.dock"), "right")
        self.assertAlmostEqual(self.Box("#wg-board")[2], 1024 * 720 / 687, delta=1)
        middle = self.Stroke()
        self.assertTrue(self.Inked(self.engine.Shot(), middle, RED), "the stroke under the finger, scaled")
        self.NoErrors()

    def test_the_served_page_is_kept_and_opens_again_offline(self):
        folder = os.path.dirname(os.path.abspath(PAGE))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/%s" % (server.server_address[1], os.path.basename(PAGE))
        try:
            self.Open(url, 1024, 768)
            self.assertEqual(self.engine.Eval("document.querySelectorAll('link[rel=manifest]').length"), 1)
            self.WaitFor("navigator.serviceWorker.controller !== null", 30)
            middle = self.Stroke()
            self.assertTrue(self.Inked(self.engine.Shot(), middle, RED), "the stroke under the finger")
        finally:
            server.shutdown()
            server.server_close()
        self.Open(url, 1024, 768)
        self.Tap("[data-name=Command1]")
        self.WaitFor("parseFloat(document.querySelector('[data-name=Text1]').value) >= 1")
        self.NoErrors()


class FirefoxTest(Lesson, unittest.TestCase):
    Engine = Firefox


class WebKitTest(Lesson, unittest.TestCase):
    Engine = WebKit


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
