# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven over the DevTools protocol: a page opened from
disk, real mouse, key and touch input, screenshots as raw pixels, and every
script error the page raised."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import zlib

import websocket


def ChromiumPath():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("browser: no chromium found (apt-get install chromium)")


class Browser:
    def __init__(self, width=1024, height=687, ratio=1):
        self.profile = tempfile.mkdtemp(prefix="wg-chromium-")
        args = [
            ChromiumPath(),
            "--headless=new",
            "--disable-gpu",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--hide-scrollbars",
            "--remote-debugging-port=0",
            "--user-data-dir=" + self.profile,
            "--window-size=%d,%d" % (width, height),
            "about:blank",
        ]
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("browser: chromium did not start")
            time.sleep(0.05)
        time.sleep(0.1)
        with open(port_file) as f:
            port = f.read().split()[0]
        self.ws = None
        deadline = time.time() + 30
        while self.ws is None:
            try:
                targets = json.loads(self._get("http://127.0.0.1:%s/json" % port))
                page = next(t for t in targets if t.get("type") == "page")
                self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
            except Exception:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)
        self.next_id = 0
        self.errors = []
        self.events = []
        self.received = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Log.enable")
        self.Size(width, height, ratio)

    @staticmethod
    def _get(url):
        import urllib.request

        with urllib.request.urlopen(url, timeout=5) as r:
            return r.read().decode()

    def _note(self, message):
        method = message.get("method", "")
        if method == "Runtime.exceptionThrown":
            self.errors.append(message["params"]["exceptionDetails"].get("exception", {}).get("description", "exception"))
        elif method == "Runtime.consoleAPICalled" and message["params"]["type"] in ("error", "assert"):
            self.errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"]))
        elif method == "Log.entryAdded" and message["params"]["entry"]["level"] == "error":
            entry = message["params"]["entry"]
            # A page from disk asks for no icon; anything else is the page's own.
            if "favicon" not in entry.get("url", ""):
                self.errors.append(entry.get("text", "log error"))
        self.events.append(method)
        # The page's own events, for Event to find.
        if method.startswith("Page."):
            self.received.append(message)

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._note(message)

    def Event(self, method, seconds=10):
        """The parameters of the next event `method` the browser sends."""
        deadline = time.time() + seconds
        while True:
            for message in self.received:
                if message.get("method") == method:
                    self.received.remove(message)
                    return message.get("params", {})
            if time.time() > deadline:
                raise TimeoutError("browser: no event " + method)
            self.ws.settimeout(max(0.1, deadline - time.time()))
            try:
                message = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                continue
            finally:
                self.ws.settimeout(60)
            self._note(message)

    def Size(self, width, height, ratio=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio, mobile=False)
        self.width, self.height, self.ratio = width, height, ratio

    def Open(self, path, fragment=""):
        """A file from disk, or an http(s) address; `fragment` goes after it."""
        url = path if path.startswith(("http:", "https:")) else "file://" + os.path.abspath(path)
        self.call("Page.navigate", url=url + fragment)
        self.WaitFor("typeof WG !== 'undefined' && document.querySelector('.wg-button') !== null", 30)

    def Eval(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise RuntimeError("page: " + json.dumps(result["exceptionDetails"])[:400])
        return result["result"].get("value")

    def WaitFor(self, expression, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.Eval("!!(%s)" % expression):
                return
            time.sleep(0.02)
        raise TimeoutError("page: waited in vain for " + expression)

    # Real input, in CSS pixels of the viewport.
    def Mouse(self, kind, x, y, button="left", buttons=None, shift=False):
        if buttons is None:
            buttons = {"left": 1, "right": 2, "middle": 4, "none": 0}[button] if kind != "mouseReleased" else 0
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=1 if kind != "mouseMoved" else 0, modifiers=8 if shift else 0)

    def Click(self, x, y, button="left"):
        self.Mouse("mouseMoved", x, y, "none", 0)
        self.Mouse("mousePressed", x, y, button)
        self.Mouse("mouseReleased", x, y, button)

    def Drag(self, points, button="left"):
        self.Mouse("mouseMoved", points[0][0], points[0][1], "none", 0)
        self.Mouse("mousePressed", points[0][0], points[0][1], button)
        for x, y in points[1:]:
            self.Mouse("mouseMoved", x, y, button)
        self.Mouse("mouseReleased", points[-1][0], points[-1][1], button)

    def Touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=[{"x": x, "y": y} for x, y in points])

    # Modifiers as the protocol counts them.
    CTRL, SHIFT = 2, 8

    def Key(self, key, code, keycode, modifiers=0, ctrl=False):
        if ctrl:
            modifiers |= self.CTRL
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=keycode,
                      modifiers=modifiers)

    def Ctrl(self, letter, shift=False):
        """Ctrl and a letter key, with Shift where asked."""
        modifiers = self.CTRL | (self.SHIFT if shift else 0)
        self.Key(letter.upper() if shift else letter, "Key" + letter.upper(), ord(letter.upper()), modifiers)

    # A file chooser the page opens is answered with `path`.
    def AnswerFileChooser(self, path):
        opened = self.Event("Page.fileChooserOpened")
        self.call("DOM.setFileInputFiles", files=[os.path.abspath(path)], backendNodeId=opened["backendNodeId"])

    # Files dragged from the desktop and dropped at (x, y).
    def DropFiles(self, x, y, paths):
        data = {"items": [], "files": [os.path.abspath(p) for p in paths], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.call("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)

    def Type(self, text):
        self.call("Input.insertText", text=text)

    # The element's box in CSS pixels of the viewport.
    def Box(self, selector):
        return self.Eval(
            "(() => { const r = document.querySelector(%s).getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()" % json.dumps(selector))

    def ClickOn(self, selector):
        x, y, w, h = self.Box(selector)
        self.Click(x + w / 2, y + h / 2)

    def Shot(self):
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        return DecodePng(data)

    def Close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)


class PageCase(unittest.TestCase):
    """A test on a fresh page of its own, opened from `Page()` and waited for
    until the program has painted its first frame and waits for input; it
    fails on any script error the page met."""

    def Page(self):
        raise NotImplementedError

    def setUp(self):
        self.browser = Browser()
        self.browser.Open(self.Page())
        self.browser.WaitFor("document.querySelector('[data-name=Text1]').value === '0.0'")

    def tearDown(self):
        errors = list(self.browser.errors)
        page_errors = self.browser.Eval("WG.Errors()") if self.browser.ws else 0
        self.browser.Close()
        self.assertEqual(errors, [], "script errors")
        self.assertEqual(page_errors, 0)


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def At(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def Crop(self, x, y, w, h):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3] for r in range(h)]
        return Image(w, h, b"".join(rows))


def DecodePng(data):
    """An 8-bit RGB or RGBA PNG, as Chromium and ImageMagick write them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, [], None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, color = header[8], header[9]
    if depth != 8 or color not in (2, 6):
        raise ValueError("png: only 8-bit RGB and RGBA")
    channels = 3 if color == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    out = bytearray()
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if channels == 3:
            out += line
        else:
            for i in range(0, stride, 4):
                out += line[i:i + 3]
    return Image(width, height, bytes(out))
