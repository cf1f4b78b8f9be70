#!/usr/bin/env python3
"""Draws the game's generated pictures (standard library only) into data/.

Each picture is a function of (x, y) -> (r, g, b); the output is a plain
8-bit RGB PNG, so reruns give byte-identical files.
"""
import math
import os
from png_file import save_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    save_png(path, width, height, rows, alpha=False)


def loading_background(x, y, w=640, h=360):
    """A dusk sky over a dark arena floor, with light rays from the centre."""
    u, v = x / w, y / h
    if v < 0.72:
        t = v / 0.72
        r, g, b = 20 + 70 * t, 18 + 30 * t, 48 + 40 * t
        angle = math.atan2(v - 0.72, u - 0.5)
        ray = max(0.0, math.cos(angle * 14.0)) ** 6 * (1.0 - t * 0.4)
        r, g, b = r + 60 * ray, g + 40 * ray, b + 20 * ray
    else:
        t = (v - 0.72) / 0.28
        r, g, b = 40 - 25 * t, 28 - 16 * t, 36 - 20 * t
        if (int(u * 24) + int(t * 6)) % 2 == 0:
            r, g, b = r + 6, g + 5, b + 6
    return bytes((int(max(0, min(255, r))), int(max(0, min(255, g))), int(max(0, min(255, b)))))


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "UI", "Loading", "background.png"), 640, 360, loading_background)
