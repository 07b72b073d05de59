# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the window with Tab and runs it while Orca listens, with speech off
and its debug log on: the log's "SPEECH OUTPUT" lines are what Orca would
say. Checks a distinct phrase at every Tab stop, the names it says there,
and what it says of an automatic run (its end, no more than once a second)
and of a manual run (every stop)."""

import os
import re
import subprocess
import sys
import threading
import time
import tty

import atspi_test as at
import readersession as rs

SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{'established")
STOPS = 19
# The keys Orca echoes as they are pressed.
KEYS = ("tab", "Page_Down", "page down", "right")


class Orca:
    def __init__(self, session):
        # Orca writes its debug file line by line only to a terminal: to a
        # plain file it writes in blocks, long after what it says.
        master, slave = os.openpty()
        tty.setraw(slave)
        self.slave = slave
        self.text = []
        self.lock = threading.Lock()
        copy = open(os.path.join(session.dir, "orca.log"), "wb")

        def pump():
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                with self.lock:
                    self.text.append(chunk)

        threading.Thread(target=pump, daemon=True).start()
        prefs = os.path.join(session.dir, "orca-prefs")
        subprocess.Popen(["orca", "--disable", "speech", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
                         env=session.env, stdout=session.log("orca.out"), stderr=subprocess.STDOUT)
        rs.wait_for("Orca to start", lambda: "Startup complete" in self.read(), seconds=30)

    def read(self):
        with self.lock:
            return b"".join(self.text).decode(errors="replace")

    def utterances(self):
        """Everything Orca has said so far: (seconds of the day, text)."""
        lines = []
        for line in self.read().splitlines():
            m = SPEECH.match(line)
            if m:
                seconds = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
                lines.append((seconds, m.group(4).strip()))
        return lines

    def presented_after_echo(self, since, key):
        """Whether Orca has said something after echoing `key` beyond its first `since` utterances."""
        later = [text for _, text in self.utterances()[since:]]
        if key not in later:
            return False
        return any(text not in KEYS for text in later[later.index(key) + 1:])

    def said(self):
        """What Orca has said so far, the keys it echoes left out."""
        return [(t, text) for t, text in self.utterances() if text not in KEYS]

    def phrase_after(self, count, settle=0.7, seconds=8):
        """What Orca says after its first `count` utterances, once it has been quiet for `settle` seconds."""
        rs.wait_for("Orca to say something", lambda: len(self.said()) > count, seconds=seconds)
        last, since = len(self.said()), time.monotonic()
        while time.monotonic() - since < settle:
            time.sleep(0.05)
            now = len(self.said())
            if now != last:
                last, since = now, time.monotonic()
        return " ".join(text for _, text in self.said()[count:])

    def until(self, text, count, seconds):
        return rs.wait_for(f"Orca to say {text!r}",
                           lambda: any(text in said for _, said in self.said()[count:]), seconds=seconds)


def expect(problems, stop, phrase, *parts):
    for part in parts:
        if part not in phrase:
            problems.append(f"stop {stop}: {phrase!r} lacks {part!r}")


def test(session):
    orca = Orca(session)
    session.start_program()
    orca.phrase_after(0, settle=1.0, seconds=20)
    for _ in range(STOPS - 1):
        echoed = len(orca.utterances())
        session.key("Tab")
        # Orca presents events in order: once it has said something after
        # this key's echo, the stop's focus is presented and the next key
        # comes after it.
        rs.wait_for("Orca to say where Tab went", lambda: orca.presented_after_echo(echoed, "tab"), seconds=10)
        time.sleep(0.3)
    time.sleep(1.0)
    # Each stop is what Orca says between one Tab's echo and the next.
    stops = [[]]
    for _, text in orca.utterances():
        if text == "tab":
            stops.append([])
        elif text not in KEYS:
            stops[-1].append(text)
    stops = [" ".join(stop) for stop in stops]
    if len(stops) != STOPS:
        rs.fail(f"Orca echoed {len(stops) - 1} Tab presses, not {STOPS - 1}")
    for k, phrase in enumerate(stops, 1):
        print(f"stop {k:2}: {phrase}", flush=True)

    problems = []
    # The window's title comes with the first stop; the stop is the button.
    first = stops[0][stops[0].rfind("終了"):]
    phrases = [first] + stops[1:]
    if len(set(phrases)) != STOPS:
        problems.append("some stops sound alike")
    wanted = {
        1: ("終了",), 2: ("時間", "0.0", "text"), 3: ("表示速度", "combo box"), 4: ("初期画面",),
        5: ("位置", "check box"), 6: ("２人の差", "check box"), 7: ("時間", "check box"), 8: ("時間の値", "check box"),
        9: ("グラフ", "check box"), 10: ("２人の差の値", "check box"), 11: ("自動 Ｐさん", "button"),
        12: ("自動 Ｐさん・Ｑさん",), 13: ("手動 Ｐさん",), 14: ("手動 Ｐさん・Ｑさん",), 15: ("グラフ", "canvas"),
        16: ("ペン", "赤 細字", "radio button"), 17: ("２人の差の値", "text", "000"), 18: ("時間の値", "text", "0.0"),
        19: ("グラフ表示",),
    }
    # "次" is disabled until a manual run stops, so Tab passes it: 18 stops
    # after the first, the 19th being back at the start.
    wanted = {k: v for k, v in wanted.items() if k <= STOPS}
    for stop, parts in wanted.items():
        expect(problems, stop, phrases[stop - 1], *parts)

    # The pens: an arrow key moves the choice as on the screen, and Orca says the new pen.
    count = len(orca.said())
    session.key("shift+Tab", "shift+Tab", "shift+Tab")
    orca.phrase_after(count)
    count = len(orca.said())
    session.key("Right")
    pen = orca.phrase_after(count)
    print(f"an arrow key on the pens: {pen}")
    expect(problems, "pens", pen, "黄 細字")

    # An automatic run of P and Q at the speed box's 20 ms a step.
    count = len(orca.said())
    session.click(64, 380)
    orca.until("50.0 分", count, seconds=40)
    time.sleep(0.5)
    run = [(t, text) for t, text in orca.said()[count:] if "分" in text]
    print("an automatic run: " + " | ".join(f"{t - run[0][0]:5.2f} s {text}" for t, text in run))
    # Orca's own delays may bring two announcements closer than the window
    # told them; over the run, they come no more than once a second.
    gaps = [b[0] - a[0] for a, b in zip(run, run[1:])]
    if any(gap < 0.6 for gap in gaps) or (gaps and sum(gaps) / len(gaps) < 0.95):
        problems.append(f"announcements closer than a second: {[round(g, 2) for g in gaps]}")
    if "終わり" not in run[-1][1]:
        problems.append(f"the run's last announcement is {run[-1][1]!r}, not its end")

    # The same run with the focus on the clock, started as a reader presses a
    # button without moving the focus: the reader hears the run at the same
    # pace and not the clock's steps.
    app = rs.wait_for("walkgraph on the accessibility bus", at.application, seconds=10)
    clock = at.find(app, "text", "時間")[0]
    at.focus(clock, "the clock")
    time.sleep(1.0)
    count = len(orca.said())
    at.find(app, "push button", "自動 Ｐさん")[0].get_action_iface().do_action(0)
    orca.until("50.0 分", count, seconds=40)
    time.sleep(0.5)
    heard = orca.said()[count:]
    print("the same run, the focus on the clock: " + " | ".join(text for _, text in heard))
    told = [(t, text) for t, text in heard if "分" in text]
    gaps = [b[0] - a[0] for a, b in zip(told, told[1:])]
    if len(heard) != len(told) or any(gap < 0.6 for gap in gaps):
        problems.append(f"with the focus on the clock, Orca said {[text for _, text in heard]}")

    # A manual run of P: every stop is told; PageDown goes on.
    count = len(orca.said())
    start = count
    session.click(64, 492)
    told = []
    for minutes in ("0.0", "5.0", "10.0"):
        orca.until(f"{minutes} 分", count, seconds=10)
        told.append(minutes)
        time.sleep(0.3)
        count = len(orca.said())
        session.key("Next")
    print("a manual run: " + " | ".join(text for _, text in orca.said()[start:]))

    if problems:
        rs.fail("; ".join(problems))


if __name__ == "__main__":
    sys.exit(rs.main(test))
