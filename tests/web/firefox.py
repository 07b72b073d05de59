# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Firefox driven over WebDriver BiDi, which Firefox serves itself
on its remote debugging port: no geckodriver. A page opened from disk or
served, touch input as a finger gives it, screenshots as raw pixels, and
every script error the page raised."""
import base64
import json
import re
import shutil
import subprocess
import tempfile
import threading

import websocket

from browser import DecodePng


def FirefoxPath():
    for name in ("firefox-esr", "firefox"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Firefox:
    name = "Firefox"
    # Firefox hands the pointer a finger's events.
    finger = "touch"

    @staticmethod
    def Missing():
        return None if FirefoxPath() else "no firefox-esr (apt-get install firefox-esr)"

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="wg-firefox-")
        # Port 0: Firefox takes a free port and says which on stderr.
        self.process = subprocess.Popen(
            [FirefoxPath(), "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port=0",
             "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = []
        found = threading.Event()

        def Listen():
            for line in self.process.stderr:
                m = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if m and not address:
                    address.append(m.group(1))
                    found.set()
            found.set()

        threading.Thread(target=Listen, daemon=True).start()
        if not found.wait(60) or not address:
            self.Close()
            raise RuntimeError("firefox: WebDriver BiDi did not start")
        self.ws = websocket.create_connection(address[0] + "/session", timeout=60, suppress_origin=True)
        self.next_id = 0
        self.errors = []
        self.call("session.new", capabilities={})
        self.call("session.subscribe", events=["log.entryAdded"])
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if message.get("type") == "error":
                    raise RuntimeError("%s: %s %s" % (method, message.get("error"), message.get("message")))
                return message["result"]
            if message.get("method") == "log.entryAdded" and message["params"].get("level") == "error":
                self.errors.append(message["params"].get("text", "log error"))

    def Size(self, width, height):
        self.call("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})

    def Open(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def Eval(self, expression):
        result = self.call("script.evaluate", expression="JSON.stringify((%s))" % expression,
                           target={"context": self.context}, awaitPromise=True)
        if result["type"] != "success":
            raise RuntimeError("page: %s" % json.dumps(result.get("exceptionDetails", result))[:400])
        value = result["result"]
        return json.loads(value["value"]) if value.get("type") == "string" else None

    def Pointer(self, kind, points, hold=0):
        """A press at the first point, moves through the others and a release,
        by a pointer of `kind` ("touch" or "mouse"), in CSS pixels."""
        steps = [{"type": "pointerMove", "x": round(points[0][0]), "y": round(points[0][1])},
                 {"type": "pointerDown", "button": 0}]
        if hold:
            steps.append({"type": "pause", "duration": hold})
        steps += [{"type": "pointerMove", "x": round(x), "y": round(y), "duration": 10} for x, y in points[1:]]
        steps.append({"type": "pointerUp", "button": 0})
        self.call("input.performActions", context=self.context,
                  actions=[{"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": steps}])
        self.call("input.releaseActions", context=self.context)

    def Shot(self):
        data = self.call("browsingContext.captureScreenshot", context=self.context)["data"]
        return DecodePng(base64.b64decode(data))

    def Close(self):
        try:
            if getattr(self, "ws", None) is not None:
                try:
                    self.call("session.end")
                except Exception:
                    pass
                self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process.stderr.close()
            shutil.rmtree(self.profile, ignore_errors=True)

