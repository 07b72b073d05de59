#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's face: Mona cut down to the characters the lesson shows,
as woff2, and the advances and line metrics the page lays captions out with.

usage: webfont.py MONA.ttf TEXTFILE... OUT.woff2 OUT-metrics.json

Debian's mona.ttf has tables that browsers refuse: an OS/2 table that says
version 2 with the length of version 1, and horizontal metrics shorter than
the glyph count asks. Both are mended before the cut.
"""
import json
import struct
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import SFNTReader


def mended(path):
    font = TTFont(path, lazy=True)
    reader = font.reader
    patched = {}
    os2 = bytearray(reader["OS/2"])
    if len(os2) < 96 and struct.unpack(">H", os2[:2])[0] >= 2:
        os2[0:2] = struct.pack(">H", 1 if len(os2) >= 86 else 0)
        os2 = os2[: 86 if len(os2) >= 86 else 78]
    patched["OS/2"] = bytes(os2)
    glyphs = struct.unpack(">H", reader["maxp"][4:6])[0]
    long_metrics = struct.unpack(">H", reader["hhea"][34:36])[0]
    hmtx = reader["hmtx"]
    want = 4 * long_metrics + 2 * (glyphs - long_metrics)
    patched["hmtx"] = hmtx + b"\0" * max(0, want - len(hmtx))

    class Mended(SFNTReader):
        def __getitem__(self, tag):
            return patched[tag] if tag in patched else SFNTReader.__getitem__(self, tag)

    reader.__class__ = Mended
    return font


def main(argv):
    source, texts, out, metrics_out = argv[1], argv[2:-2], argv[-2], argv[-1]
    text = set(chr(c) for c in range(0x20, 0x7F))
    for name in texts:
        with open(name, encoding="utf-8") as f:
            text |= set(f.read())
    text = "".join(sorted(c for c in text if c >= " "))

    font = mended(source)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    units = font["head"].unitsPerEm
    advances = {str(ord(c)): hmtx[cmap[ord(c)]][0] for c in text if ord(c) in cmap}
    metrics = {
        "units": units,
        "ascent": font["hhea"].ascent,
        "descent": -font["hhea"].descent,
        "advances": advances,
    }

    options = subset.Options()
    options.flavor = "woff2"
    options.drop_tables += ["EBDT", "EBLC", "EBSC", "gasp"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    font["post"].formatType = 3.0
    font["OS/2"].version = max(font["OS/2"].version, 1)
    subset.save_font(font, out, options)
    with open(metrics_out, "w", encoding="utf-8") as f:
        json.dump(metrics, f, separators=(",", ":"))


if __name__ == "__main__":
    main(sys.argv)
