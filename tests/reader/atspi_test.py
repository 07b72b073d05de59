# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's window over AT-SPI as a screen reader does: every
control's name and role, the pens as one group, the clock's text at the
start and after a run of P at speed 0, with the focus on the clock and
elsewhere; and what the clock sends a reader focused on it during a run
(nothing at each step) and while the user types into it."""

import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import readersession as rs  # noqa: E402

# The per-interface getters are what this version of the bindings has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# Role, name and, for texts, the text that the screen shows at the start.
EXPECTED = [
    ("push button", "終了", None),
    ("text", "時間", "0.0"),
    ("combo box", "表示速度", None),
    ("push button", "初期画面", None),
    ("check box", "位置", None),
    ("check box", "２人の差", None),
    ("check box", "時間", None),
    ("check box", "時間の値", None),
    ("check box", "グラフ", None),
    ("check box", "２人の差の値", None),
    ("push button", "自動 Ｐさん", None),
    ("push button", "自動 Ｐさん・Ｑさん", None),
    ("push button", "手動 Ｐさん", None),
    ("push button", "手動 Ｐさん・Ｑさん", None),
    ("push button", "次", None),
    ("canvas", "グラフ", None),
    ("text", "２人の差の値", "000"),
    ("text", "時間の値", "0.0"),
    ("push button", "グラフ表示", None),
] + [("radio button", f"{colour} {width}", None)
     for width in ("細字", "太字") for colour in ("赤", "黄", "青", "緑", "紫", "消しゴム")]


def application():
    desktop = Atspi.get_desktop(0)
    for k in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(k)
        if app is not None and app.get_name() == "walkgraph":
            return app
    return None


def walk(node, found):
    try:
        found.append(node)
        for k in range(node.get_child_count()):
            child = node.get_child_at_index(k)
            if child is not None:
                walk(child, found)
    except gi.repository.GLib.Error:
        pass
    return found


def find(app, role, name):
    return [n for n in walk(app, []) if n.get_role_name() == role and n.get_name() == name]


def text_of(node):
    text = node.get_text_iface()
    if text is None:
        rs.fail(f"{node.get_role_name()} {node.get_name()!r} has no text")
    return text.get_text(0, text.get_character_count())


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def focus(node, what):
    node.get_component_iface().grab_focus()
    rs.wait_for(f"the focus on {what}", lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED), seconds=5)


def test(session):
    session.start_program()
    app = rs.wait_for("walkgraph on the accessibility bus", application, seconds=20)
    # The tree is complete once the last control of the layout is in it.
    rs.wait_for("the pens in the tree", lambda: find(app, "radio button", "消しゴム 太字"), seconds=10)
    problems = []
    for role, name, shown in EXPECTED:
        nodes = find(app, role, name)
        if len(nodes) != 1:
            problems.append(f"{len(nodes)} objects of role {role!r} named {name!r}, not one")
            continue
        if shown is not None and text_of(nodes[0]) != shown:
            problems.append(f"{role} {name!r} reads {text_of(nodes[0])!r}, the screen shows {shown!r}")
    if problems:
        rs.fail("; ".join(problems))

    # The pens: one group (Qt's bridge calls a group a panel), top row
    # first, the thin red pen chosen.
    pens = find(app, "radio button", "赤 細字")[0].get_parent()
    if pens.get_role_name() != "panel" or pens.get_name() != "ペン":
        rs.fail(f"the pens lie in {pens.get_role_name()} {pens.get_name()!r}, not in the group 'ペン'")
    members = [pens.get_child_at_index(k) for k in range(pens.get_child_count())]
    order = [m.get_name() for m in members]
    want = [f"{c} {w}" for w in ("太字", "細字") for c in ("赤", "黄", "青", "緑", "紫", "消しゴム")]
    if order != want:
        rs.fail(f"the group 'ペン' holds {order}, not {want}")
    chosen = [m.get_name() for m in members if m.get_state_set().contains(Atspi.StateType.CHECKED)]
    if chosen != ["赤 細字"]:
        rs.fail(f"the chosen pens are {chosen}, not ['赤 細字']")

    clock = find(app, "text", "時間")[0]
    end_button = find(app, "push button", "終了")[0]
    speed = find(app, "combo box", "表示速度")[0]
    run = find(app, "push button", "自動 Ｐさん")[0]
    for focused in (False, True):
        focus(clock if focused else end_button, "the clock" if focused else "終了")
        got = text_of(clock)
        if got != "0.0":
            rs.fail(f"at the start, with the focus {'on' if focused else 'off'} the clock, it reads {got!r}, not '0.0'")

    # Speed 0 through the speed box's own editor, then the run through its action.
    editors = [n for n in walk(speed, []) if n.get_editable_text_iface() is not None]
    if not editors:
        rs.fail("the speed box has no editable text")
    editors[0].get_editable_text_iface().set_text_contents("0")
    rs.wait_for("the speed box to read 0", lambda: speed.get_name() == "表示速度" and text_of(editors[0]) == "0",
                seconds=5)
    action = run.get_action_iface()
    action.do_action(0)
    for focused in (False, True):
        focus(clock if focused else end_button, "the clock" if focused else "終了")
        got = rs.wait_for("the clock to show 50.0", lambda: text_of(clock) if text_of(clock).strip() == "50.0"
                          else None, seconds=10)
        if got != " 50.0":
            rs.fail(f"after the run, the clock reads {got!r}, not ' 50.0'")

    # A run with the focus on the clock: its text follows every step on the
    # screen, but a reader on it is sent none of them (the run is told through
    # the notification); what the user types is sent.
    changes = []
    listener = Atspi.EventListener.new(
        lambda event: changes.append(event.type) if event.source.get_name() == "時間"
        and event.source.get_role_name() == "text" else None)
    listener.register("object:text-changed")
    focus(clock, "the clock")
    editors[0].get_editable_text_iface().set_text_contents("5")
    pump()
    changes.clear()
    action.do_action(0)
    rs.wait_for("a run at 5 ms a step to go past the first minute",
                lambda: (pump(), text_of(clock) not in (" 50.0", " 0.0", "0.0"))[1], seconds=10)
    rs.wait_for("the run to end", lambda: (pump(), text_of(clock) == " 50.0")[1], seconds=20)
    pump()
    if changes:
        rs.fail(f"a reader on the clock was sent {len(changes)} text changes during a run")
    session.key("BackSpace")
    rs.wait_for("the clock to send what is typed", lambda: (pump(), changes)[1], seconds=5)
    print("over AT-SPI: every name and role, the pens as one group; the clock reads '0.0' at the start and "
          "' 50.0' after a run, focused or not, and sends a reader no step of a run but what is typed")


if __name__ == "__main__":
    sys.exit(rs.main(test))
