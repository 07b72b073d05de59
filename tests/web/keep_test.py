# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeping the board in the page, driven in headless Chromium as a teacher
would: strokes and the wipe taken back and brought back, the saved picture
beside the screen, the clipboard, the printed page, and the page served,
installed and opened again with its server gone. Run by page_test.py."""
import functools
import glob
import http.server
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, PageCase, DecodePng  # noqa: E402

PAGE = None

RED = (0xFF, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)


def Near(a, b, tolerance=40):
    return all(abs(a[k] - b[k]) <= tolerance for k in range(3))


def Differing(a, b, box, tolerance=48):
    x0, y0, w, h = box
    count = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            pa, pb = a.At(x, y), b.At(x, y)
            if max(abs(pa[k] - pb[k]) for k in range(3)) > tolerance:
                count += 1
    return count


class KeepTest(PageCase):
    def Page(self):
        return PAGE

    def Inked(self, shot, points):
        """How many of the points show the red pen."""
        return sum(1 for x, y in points if Near(shot.At(x, y), RED))

    def Settle(self):
        time.sleep(0.25)
        return self.browser.Shot()

    def test_strokes_and_the_wipe_are_taken_back_and_brought_back(self):
        b = self.browser
        # Two strokes; the ink lies beneath the grid, so only the points on
        # white paper count.
        before = b.Shot()
        a = [(400 + 2 * i, 305) for i in range(21)]
        c = [(400 + 2 * i, 345) for i in range(21)]
        b.Drag(a)
        b.Drag(c)
        a, c = [[p for p in s[2:-2] if before.At(*p) == WHITE] for s in (a, c)]
        self.assertGreater(min(len(a), len(c)), 10)
        # Each row: what is done, then whether each stroke shows.
        rows = [
            ("drawn", None, (True, True)),
            ("Ctrl+Z takes back the last stroke", lambda: b.Ctrl("z"), (True, False)),
            ("again, the one before", lambda: b.Ctrl("z"), (False, False)),
            ("nothing more to take back", lambda: b.Ctrl("z"), (False, False)),
            ("Ctrl+Y brings one back", lambda: b.Ctrl("y"), (True, False)),
            ("Ctrl+Shift+Z the next", lambda: b.Ctrl("z", shift=True), (True, True)),
            ("the right button wipes", lambda: b.Click(600, 500, "right"), (False, False)),
            ("Ctrl+Z brings the drawing back", lambda: b.Ctrl("z"), (True, True)),
            ("the strip's 元に戻す takes back a stroke",
             lambda: b.Eval("walkgraphStrip.find(e => e.label === '元に戻す').action()"), (True, False)),
            ("and やり直す brings it back",
             lambda: b.Eval("walkgraphStrip.find(e => e.label === 'やり直す').action()"), (True, True)),
        ]
        for name, action, (shown_a, shown_c) in rows:
            with self.subTest(name):
                if action is not None:
                    action()
                shot = self.Settle()
                self.assertEqual((self.Inked(shot, a), self.Inked(shot, c)),
                                 (len(a) if shown_a else 0, len(c) if shown_c else 0))
        # A new stroke after a step taken back: nothing is left to bring back.
        b.Ctrl("z")
        d = [(400 + 2 * i, 385) for i in range(21)]
        b.Drag(d)
        d = [p for p in d[2:-2] if before.At(*p) == WHITE]
        b.Ctrl("y")
        shot = self.Settle()
        self.assertEqual(self.Inked(shot, c), 0)
        self.assertEqual(self.Inked(shot, d), len(d))
        # In the speed box, Ctrl+Z is the box's own: the drawing stays.
        b.ClickOn("[data-name=Combo1] input")
        b.Ctrl("z")
        shot = self.Settle()
        self.assertEqual(self.Inked(shot, d), len(d))

    def test_saved_picture_is_the_board_at_twice_its_size(self):
        b = self.browser
        folder = tempfile.mkdtemp(prefix="wg-saved-")
        b.call("Page.setDownloadBehavior", behavior="allow", downloadPath=folder)
        b.Size(1024, 687, 2)
        time.sleep(0.3)
        b.Drag([(400 + 2 * i, 305) for i in range(41)])
        b.ClickOn("[data-name=Check1]")
        time.sleep(0.3)
        b.Ctrl("s")
        deadline = time.time() + 20
        saved = []
        while time.time() < deadline and not saved:
            saved = [p for p in glob.glob(os.path.join(folder, "*")) if not p.endswith(".crdownload")]
            time.sleep(0.1)
        self.assertEqual(len(saved), 1, "no picture saved")
        name = os.path.basename(saved[0])
        self.assertRegex(name, r"^walkgraph-\d{4}-\d\d-\d\d-\d{4}\.png$")
        self.assertEqual(name[10:20], time.strftime("%Y-%m-%d"))
        with open(saved[0], "rb") as f:
            picture = DecodePng(f.read())
        self.assertEqual((picture.width, picture.height), (2048, 1374))
        screen = b.Shot()
        self.assertEqual((screen.width, screen.height), (2048, 1374))
        # The board painted by the program is the screen's; the controls,
        # painted by the page, are near it.
        regions = [
            ("the stroke on the graph", (780, 590, 120, 40), 0.0),
            ("the scene", (240, 200, 320, 1140), 0.01),
            ("the graph", (564, 280, 1450, 1060), 0.01),
            ("the walk buttons and frames", (0, 112, 260, 1200), 0.08),
            ("the ticked box and its neighbours", (600, 72, 500, 112), 0.08),
        ]
        for what, box, share in regions:
            with self.subTest(what):
                diff = Differing(picture, screen, box)
                self.assertLessEqual(diff, share * box[2] * box[3], "%s: %d pixels differ" % (what, diff))
        self.assertTrue(Near(picture.At(840, 610), RED), picture.At(840, 610))

    def test_copy_puts_the_picture_on_the_clipboard_or_says_it_cannot(self):
        b = self.browser
        b.call("Emulation.setFocusEmulationEnabled", enabled=True)
        for permission in ("clipboard-write", "clipboard-read"):
            b.call("Browser.setPermission", permission={"name": permission}, setting="granted")
        # A browser with the picture clipboard, one that refuses it, and
        # one without it.
        rows = [
            ("allowed", "", True),
            ("refused", "navigator.clipboard.write = () => Promise.reject(new DOMException('no', 'NotAllowedError'))",
             False),
            ("missing", "delete window.ClipboardItem", False),
        ]
        for name, browser, copied in rows:
            with self.subTest(name):
                b.Eval(browser + ";window.copied = null; document.getElementById('wg-note') &&"
                       " (document.getElementById('wg-note').hidden = true)")
                b.Eval("WGKeep.Copy().then(ok => { window.copied = ok; })")
                b.WaitFor("window.copied !== null", 20)
                self.assertEqual(b.Eval("window.copied"), copied)
                note = b.Eval("(() => { const n = document.getElementById('wg-note');"
                              " return n && !n.hidden ? n.textContent : ''; })()")
                if copied:
                    size = b.Eval("navigator.clipboard.read().then(items => items[0].getType('image/png'))"
                                  ".then(createImageBitmap).then(i => [i.width, i.height])", awaited=True)
                    self.assertEqual(size, [2048, 1374])
                    self.assertEqual(note, "")
                else:
                    self.assertIn("コピーできません", note)
                    self.assertNotIn("\n", note)

    def PdfPages(self, data):
        """The pages of a PDF as (width, height) in points, and the first as
        a picture at 48 dots an inch."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "printed.pdf")
            with open(path, "wb") as f:
                f.write(data)
            info = subprocess.run(["pdfinfo", "-l", "99", path], capture_output=True, text=True, check=True).stdout
            sizes = [(float(w), float(h)) for w, h in re.findall(r"Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)", info)]
            subprocess.run(["pdftoppm", "-png", "-r", "48", "-singlefile", path, os.path.join(folder, "page")],
                           check=True)
            with open(os.path.join(folder, "page.png"), "rb") as f:
                return sizes, DecodePng(f.read())

    def test_printed_board_is_one_landscape_a4_page(self):
        import base64

        b = self.browser
        b.Drag([(400 + 2 * i, 305) for i in range(41)])
        b.Eval("window.print = () => { window.printed = true; }")
        # Each row: how it is printed, and the page's dots per layout pixel
        # at 48 dots an inch.
        rows = [
            # Ctrl+P: the picture alone, as wide as the page within margins.
            ("Ctrl+P", lambda: (b.Ctrl("p"), b.WaitFor("window.printed === true", 20)), (561 - 2 * 19) / 1024),
            # The browser's own menu: the board as it stands, at its size.
            ("the browser's menu", lambda: b.Eval("window.dispatchEvent(new Event('afterprint'))"), 0.5),
            # A print that told no end (no afterprint), then a touch: the
            # browser's menu prints the board again, not the old picture.
            ("the menu after a print with no end", lambda: (
                b.Eval("window.printed = false"), b.Ctrl("p"), b.WaitFor("window.printed === true", 20),
                b.Eval("document.body.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true}))")), 0.5),
        ]
        for name, action, k in rows:
            with self.subTest(name):
                action()
                data = base64.b64decode(b.call("Page.printToPDF", preferCSSPageSize=True, printBackground=True)["data"])
                sizes, page = self.PdfPages(data)
                self.assertEqual(len(sizes), 1, sizes)
                width, height = sizes[0]
                self.assertAlmostEqual(width, 841.9, delta=1.5)
                self.assertAlmostEqual(height, 595.3, delta=1.5)
                # A4 at 48 dots an inch with margins of 10 mm: the board at
                # the top left within them, and nothing else.
                self.assertAlmostEqual(page.width, 561, delta=1)
                self.assertAlmostEqual(page.height, 397, delta=1)
                x0, y0 = 19, 19
                for what, (x, y), colour in [("the title", (12, 20), (0x00, 0x80, 0x00)),
                                             ("the window's lawn", (4, 100), (0xC0, 0xFF, 0xC0)),
                                             ("the graph's paper", (560, 420), WHITE),
                                             ("the stroke", (440, 305), RED),
                                             ("below the board, the page", (500, 686 + 20), WHITE)]:
                    px, py = int(x0 + x * k), int(y0 + y * k)
                    self.assertTrue(Near(page.At(px, py), colour, 70), "%s at (%d,%d): %s" % (what, px, py, page.At(px, py)))

    def test_served_page_installs_and_opens_again_offline(self):
        b = self.browser
        # From disk the page is the one file: no manifest, no worker.
        self.assertEqual(b.Eval("document.querySelectorAll('link[rel=manifest]').length"), 0)
        self.assertFalse(b.Eval("!!navigator.serviceWorker && !!navigator.serviceWorker.controller"))
        folder = os.path.dirname(os.path.abspath(PAGE))
        handler = functools.partial(Quiet, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        address = "http://127.0.0.1:%d/" % server.server_address[1]
        try:
            b.Open(address + os.path.basename(PAGE))
            b.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'", 30)
            b.WaitFor("navigator.serviceWorker.controller !== null", 30)
            manifest = b.Eval("fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())",
                              awaited=True)
            self.assertEqual(manifest["start_url"], "walkgraph.html")
            icons = {i["sizes"]: i["src"] for i in manifest["icons"]}
            for size, src in sorted(icons.items()):
                with self.subTest(icon=size):
                    got = b.Eval("new Promise(r => { const i = new Image(); i.onload = () => r(i.naturalWidth + 'x'"
                                 " + i.naturalHeight); i.onerror = () => r('broken'); i.src = %r; })" % src,
                                 awaited=True)
                    self.assertEqual(got, size)
        finally:
            server.shutdown()
            server.server_close()
        # The server is gone: the page opens again, from the folder's
        # address too, and a run goes to the lake.
        for url in (address + os.path.basename(PAGE), address):
            with self.subTest(offline=url):
                b.Open(url)
                b.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'", 30)
        b.ClickOn("[data-name=Combo1] input")
        b.Eval("document.querySelector('[data-name=Combo1] input').select()")
        b.Type("0")
        b.ClickOn("[data-name=Command1]")
        b.WaitFor("document.querySelector('[data-name=Text1]').value === ' 50.0'", 30)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
