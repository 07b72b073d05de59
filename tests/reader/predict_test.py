# SPDX-License-Identifier: GPL-3.0-or-later
"""The mode 予想 over AT-SPI: F7 enters it, the runs wait for the answer,
the graph tells a reader what its buttons do there,
P's graph is drawn with the mouse, "答え合わせ" is chosen from the heading's
menu (Shift+F7) with the arrow keys as a reader hears its items, and the
check's lines are read both from the panel that shows them and from the
window's notification."""

import subprocess
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import readersession as rs  # noqa: E402
from atspi_test import application, find, pump, walk  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

# The canvas's client area in the window's layout pixels.
CANVAS = (282, 98)


def drag(session, points):
    """The left button held along canvas points, in steps as a hand moves."""
    def at(point):
        return [str(round(CANVAS[0] + point[0])), str(round(CANVAS[1] + point[1]))]
    moves = ["mousemove", "--window", session.window, *at(points[0]), "mousedown", "1"]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for s in range(1, 11):
            moves += ["mousemove", "--window", session.window,
                      *at((x0 + (x1 - x0) * s / 10, y0 + (y1 - y0) * s / 10)), "sleep", "0.01"]
    moves += ["mouseup", "1"]
    subprocess.run(["xdotool", *moves], env=session.env, check=True)


def sensitive(node):
    return node.get_state_set().contains(Atspi.StateType.SENSITIVE)


def test(session):
    session.start_program()
    app = rs.wait_for("walkgraph on the accessibility bus", application, seconds=20)
    rs.wait_for("the pens in the tree", lambda: find(app, "radio button", "消しゴム 太字"), seconds=10)
    run = find(app, "push button", "自動 Ｐさん")[0]
    if not sensitive(run):
        rs.fail("自動 Ｐさん can't be pressed before the mode")

    session.key("F7")
    rs.wait_for("自動 Ｐさん to wait for the answer", lambda: (pump(), not sensitive(run))[1], seconds=5)
    # On the graph a reader is told what the mode's buttons do, not the pen's.
    graph = find(app, "canvas", "グラフ")[0]
    if "予想を描く" not in graph.get_description() or "右ボタン" in graph.get_description():
        rs.fail(f"in the mode the graph is described as {graph.get_description()!r}")
    # P to 2400 m at 30 minutes, resting to 37.5, the lake at 50.
    drag(session, [(70, 504), (370, 204), (445, 204), (570, 104)])

    # A popup menu is not among the application's windows: a reader follows
    # the item that takes the focus as the arrow keys move through it.
    heard = []
    listener = Atspi.EventListener.new(
        lambda event: heard.append(event.source.get_name()) if event.detail1 == 1
        and event.source.get_role_name() == "menu item" else None)
    listener.register("object:state-changed:focused")
    session.key("shift+F7")
    for _ in range(10):
        session.key("Down")
        rs.wait_for("a menu item to take the focus", lambda: (pump(), heard)[1], seconds=5)
        if heard[-1] == "答え合わせ":
            break
    if heard[-1] != "答え合わせ":
        rs.fail(f"the heading's menu reads {heard!r}, without 答え合わせ")
    if heard[0] != "予想":
        rs.fail(f"the heading's menu begins with {heard[0]!r}, not 予想")
    session.key("Return")

    panel = rs.wait_for("the check's lines", lambda: (pump(), [
        n for n in walk(app, []) if n.get_role_name() == "label" and n.get_name().startswith("Ｐさん")
        and n.get_state_set().contains(Atspi.StateType.SHOWING)])[1], seconds=5)[0]
    lines = panel.get_name().split("\n")
    if len(lines) != 4 or not lines[0].startswith("Ｐさん: 平均のずれ ") \
            or not lines[0].endswith(" m（予想した時間 100 %）"):
        rs.fail(f"the check reads {lines!r}")
    want = ["Ｑさん: 予想した時間 0 %（半分に足りないので、ずれは出しません）",
            "出会う: 予想 なし / 答え 37.5 分 2400 m",
            "Ｐさんの休み: 予想 30.0 分〜37.5 分 2400 m / 答え 30.0 分〜37.5 分 2400 m"]
    if lines[1:] != want:
        rs.fail(f"the check reads {lines[1:]!r}, not {want!r}")
    rs.wait_for("the notification to tell the lines",
                lambda: (pump(), find(app, "notification", panel.get_name()))[1], seconds=5)
    if not sensitive(run):
        rs.fail("自動 Ｐさん can't be pressed after the check")
    print("over AT-SPI: F7 holds the runs back, the drawn prediction is checked from the heading's menu, "
          "and the lines are read from the panel and told in the notification")


if __name__ == "__main__":
    sys.exit(rs.main(test))
