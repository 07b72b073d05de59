#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together as one file: the program's script with its wasm
inside, the face, its metrics, the style, the lake picture and the unit's
problems.

usage: makepage.py page.html page.css about.html script.js face.woff2 metrics.json lake.png OUT.html [PROBLEM.toml...]
"""
import base64
import json
import os
import sys
import tomllib


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def Problems(paths):
    """The unit's problems for the page's chooser: each file's name, title
    and text, as a script's value that no closing tag or marker can break."""
    problems = []
    for path in sorted(paths):
        text = read(path)
        problems.append({"file": os.path.basename(path), "title": tomllib.loads(text)["title"], "text": text})
    value = json.dumps(problems, ensure_ascii=False)
    return value.replace("<", "\\u003c").replace("@", "\\u0040")


def main(argv):
    template, css, about, script, face, metrics, lake, out = argv[1:9]
    page = read(template)
    # The script goes in last: nothing inside it may be taken for a marker.
    for marker, value in (
        ("@CSS@", read(css)),
        ("@ABOUT@", read(about).strip()),
        ("@FONT@", base64.b64encode(read(face, "rb")).decode("ascii")),
        ("@LAKE@", base64.b64encode(read(lake, "rb")).decode("ascii")),
        ("@METRICS@", read(metrics).strip()),
        ("@PROBLEMS@", Problems(argv[9:])),
    ):
        page = page.replace(marker, value)
    code = read(script)
    if "</script" in code.lower():
        sys.exit("makepage: the script holds a closing script tag")
    before, after = page.split("@SCRIPT@")
    with open(out, "w", encoding="utf-8") as f:
        f.write(before + code + after)


if __name__ == "__main__":
    main(sys.argv)
