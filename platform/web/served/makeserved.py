#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts beside the one file what a web server needs to let it be installed:
the manifest, the icons and the service worker, whose store is named after
the page's own bytes, so that a new page replaces the kept one.

usage: makeserved.py walkgraph.html walkgraph-sw.js walkgraph.webmanifest ICON... OUTDIR
"""
import hashlib
import os
import shutil
import sys


def main(argv):
    page, worker, manifest, icons, out = argv[1], argv[2], argv[3], argv[4:-1], argv[-1]
    with open(page, "rb") as f:
        version = hashlib.sha256(f.read()).hexdigest()[:16]
    with open(worker, encoding="utf-8") as f:
        code = f.read()
    if "@VERSION@" not in code:
        sys.exit("makeserved: the service worker names no @VERSION@")
    with open(os.path.join(out, os.path.basename(worker)), "w", encoding="utf-8") as f:
        f.write(code.replace("@VERSION@", version))
    for path in [manifest] + icons:
        shutil.copyfile(path, os.path.join(out, os.path.basename(path)))


if __name__ == "__main__":
    main(sys.argv)
