# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's repaints beside a whole repaint, in headless Chromium: after a
run with every overlay, where the board copied its kept pictures into each
changed box and painted only what moved over them, and the graph's lines
grew at their tips, the board is what painting it whole gives. Run by
page_test.py."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

PAGE = None


def Differing(a, b, tolerance=16):
    count = 0
    for i in range(0, len(a.rgb), 3):
        if max(abs(a.rgb[i + k] - b.rgb[i + k]) for k in range(3)) > tolerance:
            count += 1
    return count


class RepaintTest(unittest.TestCase):
    def test_a_run_leaves_what_a_whole_repaint_paints(self):
        # Device pixels per layout pixel: whole, where the canvas's kept
        # picture is copied, and between whole pixels, where it is not.
        for width, height, ratio in [(1024, 687, 1), (1280, 859, 1.25)]:
            with self.subTest(size=(width, height, ratio)):
                b = Browser(width, height, ratio)
                try:
                    b.Open(PAGE)
                    b.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")
                    for name in ("Check1", "Check2", "Check3", "Check4", "Check5", "Check6"):
                        b.ClickOn("[data-name=%s]" % name)
                    b.ClickOn("[data-name=Combo1] input")
                    b.Eval("document.querySelector('[data-name=Combo1] input').select()")
                    b.Type("5")
                    b.ClickOn("[data-name=Command2]")
                    b.WaitFor("document.querySelector('[data-name=Text1]').value === ' 50.0'", 30)
                    time.sleep(0.3)
                    partial = b.Shot()
                    b.Eval("window.dispatchEvent(new Event('resize'))")
                    time.sleep(0.3)
                    whole = b.Shot()
                    self.assertEqual(b.errors, [])
                finally:
                    b.Close()
                # A box's outline or a line's old piece left behind is
                # hundreds of pixels.
                seams = Differing(partial, whole)
                self.assertLessEqual(seams, 16, "%d pixels differ from a whole repaint" % seams)


if __name__ == "__main__":
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
