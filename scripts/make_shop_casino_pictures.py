#!/usr/bin/env python3
"""Draws the shop's and the casino's pictures (standard library only) into data/UI/:
the ruma coin and the diamond icons, the shop's backdrop and card panel, the
prize wheel with its pointer, and the casino's backdrop.

Each picture is a function of (x, y) -> (r, g, b, a), written as an 8-bit
RGBA PNG; edges are smoothed by sampling each pixel four times. Reruns give
byte-identical files."""
import math
import os
from png_file import save_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "UI")
SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for dx, dy in SAMPLES:
                r, g, b, a = pixel(x + dx, y + dy)
                acc[0] += r * a
                acc[1] += g * a
                acc[2] += b * a
                acc[3] += a
            alpha = acc[3] / len(SAMPLES)
            if alpha > 0:
                rgb = [min(255, max(0, round(c / acc[3]))) for c in acc[:3]]
            else:
                rgb = [0, 0, 0]
            rows.extend(bytes(rgb + [min(255, max(0, round(alpha * 255)))]))

    save_png(os.path.join(ROOT, name + ".png"), width, height, rows, alpha=True)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


CLEAR = (0, 0, 0, 0)


def coin(x, y, size=96):
    """A gold coin with a rim and a stamped diamond-shaped mark."""
    c = size / 2
    dx, dy = x - c, y - c
    d = math.hypot(dx, dy) / c
    if d > 0.96:
        return CLEAR
    light = 0.5 + 0.5 * (-(dx + dy) / (c * 1.6))
    if d > 0.80:
        r, g, b = mix((170, 110, 20), (255, 220, 120), light)
    else:
        r, g, b = mix((215, 150, 30), (255, 210, 80), light)
        if abs(dx) + abs(dy) < c * 0.42:
            r, g, b = mix((180, 110, 15), (240, 180, 50), light)
    return (r, g, b, 1.0)


def diamond(x, y, size=96):
    """A cut gem: a flat crown over a pointed pavilion, in blues."""
    u, v = x / size, y / size
    top, girdle, tip = 0.22, 0.42, 0.92
    if v < top or v > tip:
        return CLEAR
    if v < girdle:
        half = 0.28 + (v - top) / (girdle - top) * 0.18
    else:
        half = 0.46 * (tip - v) / (tip - girdle)
    if abs(u - 0.5) > half:
        return CLEAR
    facet = int(((u - 0.5) / max(half, 1e-6) + 1.0) * 2.0)
    shades = [(90, 200, 255), (40, 140, 235), (130, 225, 255), (30, 110, 210)]
    r, g, b = shades[min(facet, 3)]
    if v < girdle:
        r, g, b = mix((r, g, b), (230, 250, 255), 0.35)
    return (r, g, b, 1.0)


def shop_backdrop(x, y, w=640, h=360):
    """A night market: a deep violet sky, lantern glows and a wooden counter."""
    u, v = x / w, y / h
    r, g, b = mix((24, 16, 52), (60, 30, 70), v)
    for lx in (0.15, 0.38, 0.62, 0.85):
        glow = math.exp(-((u - lx) ** 2 * 90 + (v - 0.18) ** 2 * 160))
        r, g, b = mix((r, g, b), (255, 170, 70), glow * 0.8)
    if v > 0.86:
        plank = int(u * 14) % 2
        r, g, b = (92, 56, 34) if plank else (80, 48, 30)
    return (r, g, b, 1.0)


def card(x, y, w=200, h=260):
    """A card panel: a dark gradient with a thin gold edge and round corners."""
    rad = 14
    cx = min(max(x, rad), w - rad)
    cy = min(max(y, rad), h - rad)
    if math.hypot(x - cx, y - cy) > rad:
        return CLEAR
    edge = min(x, y, w - x, h - y)
    if edge < 3:
        return (200, 160, 70, 1.0)
    r, g, b = mix((40, 44, 86), (20, 22, 44), y / h)
    return (r, g, b, 0.96)


SECTOR_COLOURS = [(200, 45, 60), (35, 60, 150), (230, 150, 30), (30, 130, 90),
                  (150, 50, 170), (40, 120, 200), (210, 90, 40), (60, 60, 90)]


def wheel(x, y, size=512):
    """Eight sectors, sector i centred i x 45 degrees clockwise from the top; a
    gold rim with studs and a hub."""
    c = size / 2
    dx, dy = x - c, y - c
    d = math.hypot(dx, dy) / c
    if d > 0.99:
        return CLEAR
    angle = (math.degrees(math.atan2(dx, -dy)) + 22.5) % 360  # clockwise from the top
    if d > 0.88:
        stud = (angle % 22.5) - 11.25
        if d > 0.905 and d < 0.965 and abs(stud) < 2.2:
            return (255, 245, 200, 1.0)
        return (*mix((150, 100, 20), (250, 205, 90), 1 - (d - 0.88) / 0.11), 1.0)
    if d < 0.16:
        return (*mix((250, 215, 100), (170, 110, 20), d / 0.16), 1.0)
    sector = int(angle // 45) % 8
    if (angle % 45) < 0.8 or (angle % 45) > 44.2:
        return (245, 225, 160, 1.0)
    r, g, b = SECTOR_COLOURS[sector]
    shade = 0.85 + 0.15 * (1 - d)
    return (r * shade, g * shade, b * shade, 1.0)


def pointer(x, y, w=80, h=100):
    """A downward arrow that marks the winning sector, gold with a dark edge."""
    u = (x - w / 2) / (w / 2)
    v = y / h
    if v > 0.95:
        return CLEAR
    half = 0.95 * (1 - v / 0.95)
    if abs(u) > half:
        return CLEAR
    if abs(u) > half - 0.12 or v < 0.05:
        return (90, 50, 10, 1.0)
    return (*mix((255, 230, 120), (220, 150, 30), v), 1.0)


def casino_backdrop(x, y, w=640, h=360):
    """A dim hall with warm spotlights on the wheel's place."""
    u, v = x / w, y / h
    r, g, b = mix((50, 14, 30), (20, 8, 22), v)
    glow = math.exp(-((u - 0.5) ** 2 * 6 + (v - 0.5) ** 2 * 6))
    r, g, b = mix((r, g, b), (150, 60, 50), glow * 0.7)
    for sx in (0.1, 0.9):
        beam = math.exp(-((u - sx - (v - 0.1) * (0.5 - sx) * 0.6) ** 2 * 120))
        r, g, b = mix((r, g, b), (255, 200, 120), beam * 0.25)
    return (r, g, b, 1.0)


def main():
    write_png("Icons/ruma", 96, 96, coin)
    write_png("Icons/diamond", 96, 96, diamond)
    write_png("Shop/background", 640, 360, shop_backdrop)
    write_png("Shop/card", 200, 260, card)
    write_png("Casino/wheel", 512, 512, wheel)
    write_png("Casino/pointer", 80, 100, pointer)
    write_png("Casino/background", 640, 360, casino_backdrop)


if __name__ == "__main__":
    main()
