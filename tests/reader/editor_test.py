# SPDX-License-Identifier: GPL-3.0-or-later
"""The problem editor (Ctrl+E) while Orca listens, as orca_test.py runs it:
what Orca says at each Tab stop from the starting buttons through the first
walker's first leg, a fault typed into a field said as it comes, and
"授業で使う" refusing it with the focus back on the field and the fault said
there."""

import subprocess
import sys

import readersession as rs
from orca_test import Orca, expect

# What Orca says at each stop from the first button on: the name and role,
# and for a field the text it holds.
STOPS = [
    ("問題を作る", "画面の問題", "push button"),
    ("ファイルから…", "push button"),
    ("白紙（１人、１区間）", "push button"),
    ("学校からＡ湖まで", "題名", "text"),
    ("学校", "下の端の名前（0 m）", "text"),
    ("Ａ湖", "上の端の名前（湖の絵のそば）", "text"),
    ("3200", "道のり（m）", "text"),
    ("800", "距離の目盛り（m）", "空なら自動"),
    ("60", "時間の軸（分）"),
    ("5", "手動で止まる間隔（分）"),
    ("10", "時間の目盛り（分）"),
    ("１人目（Ｐ、黄色の印）", "Ｐさん", "名前", "text"),
    ("出発する端", "combo box", "学校"),
    ("0", "出発の時刻（分）"),
    ("区間1の種類", "combo box", "歩く"),
    ("80", "速さ（m/分）", "text"),
    ("時間か道のりか", "combo box", "歩く時間（分）"),
    ("30", "歩く時間（分）", "text"),
    ("向き", "combo box", "向きはそのまま"),
    ("区間1を下へ", "push button"),
    ("区間1を消す", "push button"),
    ("休む", "区間2の種類"),
]
BLANK = "「title」が空です"


def test(session):
    orca = Orca(session)
    session.start_program()
    orca.phrase_after(0, settle=1.0, seconds=20)

    def heard(*keys, settle=0.8):
        """What Orca says after `keys` go to the window that has the focus."""
        count = len(orca.said())
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=session.env, check=True)
        return orca.phrase_after(count, settle=settle, seconds=10)

    problems = []
    phrases = [heard("ctrl+e", settle=1.5)]
    phrases += [heard("Tab") for _ in STOPS[1:]]
    for k, (phrase, parts) in enumerate(zip(phrases, STOPS)):
        print(f"stop {k:2}: {phrase}", flush=True)
        expect(problems, k, phrase, *parts)

    # Back to the title, emptied: the fault is said as it comes.
    back = heard(*["shift+Tab"] * (len(STOPS) - 4))
    expect(problems, "back to the title", back, "題名")
    heard("ctrl+a")
    fault = heard("BackSpace", settle=1.5)
    print(f"the title emptied: {fault}")
    expect(problems, "the title emptied", fault, BLANK)

    # Round to "授業で使う", which refuses the problem and puts the focus back.
    use = heard(*["shift+Tab"] * 4)
    expect(problems, "授業で使う", use, "授業で使う", "push button")
    refused = heard("space", settle=1.5)
    print(f"授業で使う with the fault: {refused}")
    expect(problems, "授業で使う with the fault", refused, "題名", "text", BLANK)

    if problems:
        rs.fail("; ".join(problems))


if __name__ == "__main__":
    sys.exit(rs.main(test))
