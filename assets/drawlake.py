#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the lake picture: a lake before green hills under a pale sky.

Standard library only; writes a 120 x 71 PNG. Run it again to remake
assets/lake.png after changing the drawing.
"""
import math
import struct
import sys
import zlib

W, H = 120, 71


def colour(x, y):
    # Two rows of hills, the far one bluish, the near one a fresh green.
    far = 30 + 7 * math.sin(x / 13.0 + 0.6) + 4 * math.sin(x / 5.0)
    near = 42 + 6 * math.sin(x / 17.0 + 2.2) + 2 * math.sin(x / 4.0 + 1.0)
    shore = 50 + 1.5 * math.sin(x / 9.0)
    if y >= shore:
        # The lake, darker towards the front, with a few light ripples.
        depth = (y - shore) / (H - shore)
        ripple = 25 if (int(x + 3 * math.sin(y)) % 17 == 0 and int(y) % 4 == 0) else 0
        return (int(60 - 30 * depth + ripple), int(130 - 40 * depth + ripple), int(215 - 35 * depth + ripple))
    if y >= near:
        shade = (y - near) / max(1.0, shore - near)
        return (int(70 - 30 * shade), int(170 - 40 * shade), int(60 - 20 * shade))
    if y >= far:
        return (110, 160, 130)
    # Sky, lighter towards the horizon, with one white cloud.
    cloud = (x - 82) ** 2 / 140.0 + (y - 11) ** 2 / 12.0 < 1 or (x - 92) ** 2 / 90.0 + (y - 9) ** 2 / 14.0 < 1
    if cloud:
        return (250, 250, 250)
    t = y / max(1.0, far)
    return (int(150 + 80 * t), int(200 + 40 * t), 255)


def png(width, height, pixel):
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "lake.png"
    with open(out, "wb") as f:
        f.write(png(W, H, colour))
