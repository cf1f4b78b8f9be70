#!/usr/bin/env python3
"""Draws the battle HUD's button pictures into data/UI/Battle/ (standard
library only; reruns give byte-identical files):

- push_button.png: the beam clash's round PUSH! button, in the HUD's colours
  (the gold of the avatar frames around a glowing red-orange face, lit from
  above); the caption is the button's own text, drawn over it.

Run from the repository root."""

import math
import os

from make_battle_data import write_rgba_png
from make_pictures import ROOT

GOLD = (245, 209, 89)
GOLD_DARK = (170, 120, 40)
FACE_TOP = (255, 120, 60)
FACE_BOTTOM = (170, 30, 20)
EDGE = (40, 16, 12)


def clamp(v):
    return int(max(0, min(255, round(v))))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def push_button(x, y, size=200):
    """A disc: a dark outline, a gold rim shaded top to bottom, a red-orange face with a gloss."""
    c = size / 2
    dx, dy = x + 0.5 - c, y + 0.5 - c
    d = math.hypot(dx, dy)
    outer = c - 2
    alpha = max(0.0, min(1.0, outer - d + 0.5))
    if alpha <= 0:
        return bytes((0, 0, 0, 0))
    v = (dy / c + 1) / 2  # 0 at the top, 1 at the bottom
    if d > outer - 4:
        colour = EDGE
    elif d > outer - 18:
        colour = mix(GOLD, GOLD_DARK, v * 1.2)
        # a bright bevel along the rim's top inner edge
        if d < outer - 14 and dy < 0:
            colour = mix(colour, (255, 246, 200), -dy / c)
    else:
        colour = mix(FACE_TOP, FACE_BOTTOM, v)
        # a soft glow in the middle, where the caption sits
        colour = mix(colour, (255, 170, 90), max(0.0, 1 - d / (c * 0.55)) * 0.35)
        # the gloss: an ellipse on the upper half
        gx, gy = dx / (c * 0.62), (dy + c * 0.36) / (c * 0.3)
        if gx * gx + gy * gy < 1:
            colour = mix(colour, (255, 255, 255), 0.28 * (1 - (gx * gx + gy * gy)) ** 0.5)
    return bytes((clamp(colour[0]), clamp(colour[1]), clamp(colour[2]), clamp(255 * alpha)))


def main():
    folder = os.path.join(ROOT, "UI", "Battle")
    os.makedirs(folder, exist_ok=True)
    write_rgba_png(os.path.join(folder, "push_button.png"), 200, 200, push_button)
    print(f"{folder}: push_button.png")


if __name__ == "__main__":
    main()
