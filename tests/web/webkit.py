# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKit, the engine of every iPad browser, as WebKitGTK's MiniBrowser
driven by WebKitWebDriver over the W3C WebDriver protocol, on an Xvfb
display of its own. Its driver knows no touch here: the pointer is the
mouse's. A page opened from disk or served, screenshots as raw pixels, and
the script errors the page met after it opened (the driver hands on no
console)."""
import base64
import glob
import json
import os
import shutil
import socket
import subprocess
import time
import urllib.error
import urllib.request

from browser import DecodePng


def MiniBrowserPath():
    found = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
    return found[-1] if found else None


class WebKit:
    name = "WebKit"
    finger = "mouse"

    @staticmethod
    def Missing():
        for tool, package in (("WebKitWebDriver", "webkit2gtk-driver"), ("Xvfb", "xvfb")):
            if shutil.which(tool) is None:
                return "no %s (apt-get install %s)" % (tool, package)
        if MiniBrowserPath() is None:
            return "no MiniBrowser (apt-get install webkit2gtk-driver)"
        return None

    def __init__(self):
        self.display = self.driver = self.session = None
        try:
            self._Start()
        except Exception:
            self.Close()
            raise

    def _Start(self):
        # Xvfb picks a free display number and writes it down.
        read, write = os.pipe()
        self.display = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                                         "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("webkit: Xvfb did not start")
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        self.base = "http://127.0.0.1:%d" % port
        self.driver = subprocess.Popen(["WebKitWebDriver", "--port=%d" % port], env=dict(os.environ, DISPLAY=":" + number),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while True:
            try:
                if self._Request("GET", "/status")["ready"]:
                    break
            except (urllib.error.URLError, ConnectionError):
                pass
            if time.time() > deadline:
                raise RuntimeError("webkit: WebKitWebDriver did not start")
            time.sleep(0.1)
        browser = {"binary": MiniBrowserPath(), "args": ["--automation"]}
        self.session = self._Request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": browser}}})["sessionId"]

    def _Request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as r:
                return json.loads(r.read().decode())["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError("webkit: %s %s: %s" % (method, path, e.read().decode()[:400])) from None

    def _Session(self, method, path, body=None):
        return self._Request(method, "/session/%s%s" % (self.session, path), body)

    def Size(self, width, height):
        # The window's own bars take their part: sized once, then again by
        # what the page measured.
        self._Session("POST", "/window/rect", {"width": width, "height": height})
        inner = self.Eval("[innerWidth, innerHeight]")
        self._Session("POST", "/window/rect", {"width": 2 * width - inner[0], "height": 2 * height - inner[1]})

    def Open(self, url):
        self._Session("POST", "/url", {"url": url})
        # The driver hands on no console: errors after the opening are caught
        # here (the page counts its own with WG.Errors()).
        self.Eval("(() => { window.wgErrors = []; addEventListener('error', (e) => wgErrors.push(e.message));"
                  " addEventListener('unhandledrejection', (e) => wgErrors.push(String(e.reason))); })()")

    @property
    def errors(self):
        try:
            return self.Eval("window.wgErrors || []")
        except RuntimeError as e:
            return [str(e)]

    def Eval(self, expression):
        return self._Session("POST", "/execute/sync", {"script": "return (%s);" % expression, "args": []})

    def Pointer(self, kind, points, hold=0):
        steps = [{"type": "pointerMove", "x": round(points[0][0]), "y": round(points[0][1]), "duration": 0},
                 {"type": "pointerDown", "button": 0}]
        if hold:
            steps.append({"type": "pause", "duration": hold})
        steps += [{"type": "pointerMove", "x": round(x), "y": round(y), "duration": 10} for x, y in points[1:]]
        steps.append({"type": "pointerUp", "button": 0})
        self._Session("POST", "/actions", {"actions": [
            {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": steps}]})
        self._Session("DELETE", "/actions")

    def Shot(self):
        return DecodePng(base64.b64decode(self._Session("GET", "/screenshot")))

    def Close(self):
        try:
            if self.session is not None:
                try:
                    self._Session("DELETE", "")
                except Exception:
                    pass
        finally:
            for process in (self.driver, self.display):
                if process is None:
                    continue
                process.terminate()
                try:
                    process.wait(20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
