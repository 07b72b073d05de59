# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of its own for a screen reader test: a virtual X display with a
window manager, a session bus with the accessibility bus, and the program
with Qt's accessibility on. Run inside a private PID namespace
(`unshare -fp --mount-proc`), so that every process started here ends with
the test, whatever way it ends."""

import os
import re
import subprocess
import sys
import tempfile
import time

TITLE = "学校からＡ湖まで"


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def wait_for(what, test, seconds=10.0, step=0.05):
    """Polls `test` until it returns something true, for at most `seconds`;
    fails naming `what` otherwise."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"waited {seconds:g} s for {what}")
        time.sleep(step)


class Session:
    def __init__(self, program):
        self.program = program
        self.dir = tempfile.mkdtemp(prefix="walkgraph-reader-")
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["HOME"] = os.path.join(self.dir, "home")
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.dir, "run")
        os.makedirs(self.env["HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.app = None

    def log(self, name):
        return open(os.path.join(self.dir, name), "w")

    def start_desktop(self):
        read, write = os.pipe()
        subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                         pass_fds=(write,), stdout=self.log("xvfb.log"), stderr=subprocess.STDOUT)
        os.close(write)
        number = b""
        end = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < end:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            fail("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()
        subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=self.log("wm.log"),
                         stderr=subprocess.STDOUT)
        wait_for("the window manager", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True).stdout)
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True, text=True,
                             timeout=20).stdout
        found = re.search(r"DBUS_SESSION_BUS_ADDRESS='([^']+)'", out)
        if not found:
            fail("dbus-launch gave no session bus: " + out)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = found.group(1)
        subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
                         stdout=self.log("atspi.log"), stderr=subprocess.STDOUT)
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0)
        # This process reads the tree itself: on the same buses.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME",
                                                     "XDG_RUNTIME_DIR")})

    def start_program(self, *args):
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        # A sanitizer build reports on strings that Qt's accessibility bridge passes.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":strict_string_checks=0"
        self.app = subprocess.Popen([self.program, *args], env=env, stdout=self.log("app.log"),
                                    stderr=subprocess.STDOUT)

        def shown():
            if self.app.poll() is not None:
                fail(f"the program ended with {self.app.returncode} before showing its window")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"], env=self.env,
                                 capture_output=True, text=True).stdout.split()
            return out[0] if out else None

        self.window = wait_for("the program's window", shown, seconds=20)
        return self.window

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--window", self.window, *keys], env=self.env, check=True)

    def click(self, x, y):
        """A left click at layout pixels (x, y) of the window's client area."""
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def tail(self, name, lines=30):
        try:
            with open(os.path.join(self.dir, name), errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""


def main(test):
    """Runs `test(session)` and reports like a test: exit 0, or 1 with the reason."""
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM", file=sys.stderr)
        return 2
    if os.getpid() != 1:
        print("FAIL: run inside a private PID namespace (unshare -fp --mount-proc), so that nothing outlives the test",
              file=sys.stderr)
        return 1
    session = Session(sys.argv[1])
    try:
        session.start_desktop()
        test(session)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        for name in ("app.log", "atspi.log"):
            text = session.tail(name)
            if text:
                print(f"--- {name}\n{text}", file=sys.stderr)
        return 1
    return 0
