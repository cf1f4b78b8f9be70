#!/usr/bin/env python3
"""Draws the pictures of the screens around the fights (standard library only).

Stage thumbnails are drawn from each stage's own description (data/Map/*.json),
so they show what the fight will look like; the rest (mode cards, difficulty
badges, grid cells, result banners, booster and currency icons) are drawn from
shapes. Output is RGBA PNG under data/UI/; reruns give byte-identical files.
"""
import json
import math
import os
from png_file import save_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, c, a=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        alpha = (c[3] if len(c) > 3 else 255) / 255.0 * a
        if alpha <= 0:
            return
        p = self.px[y * self.w + x]
        da = p[3] / 255.0
        out_a = alpha + da * (1 - alpha)
        for i in range(3):
            p[i] = (c[i] * alpha + p[i] * da * (1 - alpha)) / out_a if out_a > 0 else 0
        p[3] = out_a * 255

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                self.blend(x, y, c)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            c = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.blend(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, soft=1.0):
        for y in range(max(0, int(cy - ry - 1)), min(self.h, int(cy + ry + 2))):
            for x in range(max(0, int(cx - rx - 1)), min(self.w, int(cx + rx + 2))):
                d = math.hypot((x + 0.5 - cx) / max(rx, 0.01), (y + 0.5 - cy) / max(ry, 0.01))
                edge = (1.0 - d) * min(rx, ry) / soft
                if edge > 0:
                    self.blend(x, y, c, min(1.0, edge))

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))) + 1)):
            sy = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= sy < yb) or (yb <= sy < ya):
                    xs.append(xa + (sy - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(round(xs[i]))), min(self.w, int(round(xs[i + 1])))):
                    self.blend(x, y, c)

    def rounded(self, x0, y0, x1, y1, r, c):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                dx = max(x0 + r - (x + 0.5), 0, (x + 0.5) - (x1 - r))
                dy = max(y0 + r - (y + 0.5), 0, (y + 0.5) - (y1 - r))
                d = math.hypot(dx, dy)
                if d <= r:
                    self.blend(x, y, c, min(1.0, r - d + 0.5))

    def save(self, name):
        path = os.path.join(ROOT, name + ".png")
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                rows.extend(max(0, min(255, int(round(v)))) for v in self.px[y * self.w + x])

        save_png(path, self.w, self.h, rows, alpha=True)


def hex_color(text):
    text = text.lstrip("#")
    v = [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]
    return tuple(v + [255] * (4 - len(v)))


def shade(c, f):
    return (min(255, c[0] * f), min(255, c[1] * f), min(255, c[2] * f), c[3] if len(c) > 3 else 255)


# ---- stage thumbnails: the stage as the opening camera frames it ----------------------------------

def stage_thumbnail(prefab, w=320, h=180):
    with open(os.path.join(ROOT, "Map", prefab + ".json")) as f:
        stage = json.load(f)
    cam_y, half_h = 90.0, 160.0
    half_w = half_h * w / h
    scale = h / (2 * half_h)
    canvas = Canvas(w, h, list(hex_color(stage.get("background", "4a80c0"))))

    def to_px(x, y, offset):
        return ((x + offset[0] + half_w) * scale, (cam_y + half_h - (y + offset[1])) * scale)

    for layer in sorted(stage["layers"], key=lambda l: l.get("order", -50)):
        factor = layer.get("parallax", [0, 0])
        offset = (0.0 * factor[0], cam_y * factor[1])
        for shape in layer["shapes"]:
            c = hex_color(shape.get("color", "ffffff"))
            if "polygon" in shape:
                canvas.polygon([to_px(p[0], p[1], offset) for p in shape["polygon"]], c)
            elif "ellipse" in shape:
                e = shape["ellipse"]
                cx, cy = to_px(e[0], e[1], offset)
                canvas.ellipse(cx, cy, e[2] * scale / 2, e[3] * scale / 2, c)
            elif "rect" in shape:
                r = shape["rect"]
                x0, y0 = to_px(r[0] - r[2] / 2, r[1] + r[3] / 2, offset)
                x1, y1 = to_px(r[0] + r[2] / 2, r[1] - r[3] / 2, offset)
                canvas.rect(x0, y0, x1, y1, c)
    # a thin frame so the thumbnail reads as a card
    for x in range(w):
        for y in (0, 1, h - 2, h - 1):
            canvas.blend(x, y, (255, 255, 255, 200))
    for y in range(h):
        for x in (0, 1, w - 2, w - 1):
            canvas.blend(x, y, (255, 255, 255, 200))
    canvas.save("UI/Stage/" + prefab)


# ---- mode cards ---------------------------------------------------------------------------------

def fist(c, cx, cy, s, col):
    c.rounded(cx - s, cy - s * 0.7, cx + s, cy + s * 0.8, s * 0.35, col)
    for i in range(4):
        c.rounded(cx - s + i * s * 0.5 + 1, cy - s * 1.05, cx - s + (i + 1) * s * 0.5 - 1, cy - s * 0.45, s * 0.18,
                  shade(col, 1.15))


def mode_card(name, base, icon, selected, w=260, h=170):
    c = Canvas(w, h)
    rim = (255, 214, 90, 255) if selected else shade(base, 0.5)
    c.rounded(0, 0, w, h, 22, rim)
    top, bottom = shade(base, 1.25 if selected else 1.0), shade(base, 0.6 if selected else 0.45)
    inner = Canvas(w, h)
    inner.vgradient(0, 0, w, h, top, bottom)
    for y in range(6, h - 6):
        for x in range(6, w - 6):
            dx = max(6 + 16 - (x + 0.5), 0, (x + 0.5) - (w - 6 - 16))
            dy = max(6 + 16 - (y + 0.5), 0, (y + 0.5) - (h - 6 - 16))
            if math.hypot(dx, dy) <= 16:
                c.blend(x, y, inner.px[y * w + x])
    # light rays behind the icon
    cx, cy = w / 2, h * 0.42
    for y in range(6, h - 6):
        for x in range(6, w - 6):
            a = math.atan2(y - cy, x - cx)
            ray = max(0.0, math.cos(a * 8)) ** 8
            d = math.hypot(x - cx, y - cy) / (w * 0.6)
            if ray > 0.05 and d < 1:
                c.blend(x, y, (255, 255, 255, 40), ray * (1 - d))
    icon(c, cx, cy, (250, 246, 235, 255), shade(base, 0.35))
    c.save("UI/Mode/" + name + ("_2" if selected else "_1"))


def icon_arcade(c, cx, cy, col, dark):
    fist(c, cx, cy + 4, 26, col)
    c.polygon([(cx + 30, cy - 40), (cx + 44, cy - 12), (cx + 36, cy - 12), (cx + 48, cy + 12), (cx + 26, cy - 18),
               (cx + 34, cy - 18)], (255, 230, 120, 255))


def icon_versus(c, cx, cy, col, dark):
    c.ellipse(cx - 34, cy - 14, 18, 18, col)
    c.rounded(cx - 58, cy + 6, cx - 10, cy + 44, 14, col)
    c.ellipse(cx + 34, cy - 14, 18, 18, col)
    c.rounded(cx + 10, cy + 6, cx + 58, cy + 44, 14, col)
    c.polygon([(cx - 6, cy - 40), (cx + 8, cy - 6), (cx - 2, cy - 4), (cx + 6, cy + 30), (cx - 10, cy - 10),
               (cx, cy - 12)], (255, 230, 120, 255))


def icon_survival(c, cx, cy, col, dark):
    # a shield with a flame
    c.polygon([(cx - 36, cy - 38), (cx + 36, cy - 38), (cx + 36, cy + 4), (cx, cy + 44), (cx - 36, cy + 4)], col)
    c.polygon([(cx, cy - 26), (cx + 16, cy + 2), (cx + 8, cy + 24), (cx - 8, cy + 24), (cx - 16, cy + 2)],
              (230, 90, 40, 255))
    c.polygon([(cx, cy - 8), (cx + 8, cy + 8), (cx + 4, cy + 20), (cx - 4, cy + 20), (cx - 8, cy + 8)],
              (255, 210, 80, 255))


def icon_training(c, cx, cy, col, dark):
    # a target dummy on a post
    c.rect(cx - 4, cy + 10, cx + 4, cy + 48, shade(col, 0.8))
    c.ellipse(cx, cy - 6, 36, 36, col)
    c.ellipse(cx, cy - 6, 26, 26, (220, 70, 60, 255))
    c.ellipse(cx, cy - 6, 16, 16, col)
    c.ellipse(cx, cy - 6, 7, 7, (220, 70, 60, 255))


# ---- difficulty badges, cells, banners, icons ---------------------------------------------------

def badge(name, col, stars, w=220, h=90):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, 26, shade(col, 0.5))
    c.rounded(5, 5, w - 5, h - 5, 22, col)
    c.rounded(10, 8, w - 10, h * 0.45, 16, (255, 255, 255, 50))
    for i in range(stars):
        x = w / 2 + (i - (stars - 1) / 2) * 34
        star(c, x, h * 0.3, 12, (255, 244, 200, 255))
    c.save("UI/Mode/" + name)


def star(c, cx, cy, r, col):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    c.polygon(pts, col)


def cell(name, rim, face, w=120, h=120):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, 16, rim)
    c.rounded(5, 5, w - 5, h - 5, 12, face)
    c.rounded(8, 8, w - 8, h * 0.4, 10, (255, 255, 255, 28))
    if name == "locked":
        # a padlock
        cx, cy = w / 2, h * 0.58
        c.rounded(cx - 22, cy - 6, cx + 22, cy + 26, 6, (150, 150, 165, 255))
        for y in range(int(cy - 30), int(cy - 4)):
            for x in range(int(cx - 18), int(cx + 19)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - (cy - 12))
                if 11 <= d <= 17 and y < cy - 8:
                    c.blend(x, y, (150, 150, 165, 255))
        c.ellipse(cx, cy + 8, 5, 5, (40, 40, 50, 255))
    c.save("UI/Cell/" + name)


def banner(name, col, w=560, h=120):
    c = Canvas(w, h)
    dark = shade(col, 0.5)
    c.polygon([(0, 30), (70, 30), (70, 100), (0, 100), (26, 65)], dark)
    c.polygon([(w, 30), (w - 70, 30), (w - 70, 100), (w, 100), (w - 26, 65)], dark)
    c.rounded(40, 8, w - 40, h - 8, 18, shade(col, 0.7))
    c.vgradient(46, 14, w - 46, h - 14, shade(col, 1.25), shade(col, 0.8))
    c.rect(46, 14, w - 46, 22, (255, 255, 255, 60))
    c.save("UI/Result/" + name)


def coin(name, col, w=64):
    c = Canvas(w, w)
    if name == "diamond":
        m = w / 2
        c.polygon([(m, 4), (w - 6, m - 6), (m, w - 4), (6, m - 6)], shade(col, 0.6))
        c.polygon([(m, 10), (w - 12, m - 6), (m, w - 12), (12, m - 6)], col)
        c.polygon([(m, 10), (w - 12, m - 6), (m, m - 2)], shade(col, 1.3))
    else:
        c.ellipse(w / 2, w / 2, w / 2 - 2, w / 2 - 2, shade(col, 0.6))
        c.ellipse(w / 2, w / 2, w / 2 - 7, w / 2 - 7, col)
        c.ellipse(w / 2 - 6, w / 2 - 8, 10, 6, (255, 255, 255, 110))
        c.rect(w / 2 - 4, w / 2 - 12, w / 2 + 4, w / 2 + 12, shade(col, 0.7))
    c.save("UI/Common/" + name)


def booster_icon(name, col, w=120):
    c = Canvas(w, w)
    c.ellipse(w / 2, w / 2, w / 2 - 2, w / 2 - 2, shade(col, 0.45))
    c.ellipse(w / 2, w / 2, w / 2 - 8, w / 2 - 8, col)
    c.ellipse(w / 2 - 12, w / 2 - 16, 22, 12, (255, 255, 255, 70))
    m = w / 2
    white = (255, 250, 235, 255)
    if name == "power":
        fist(c, m, m + 6, 22, white)
    elif name == "hp":
        c.ellipse(m - 14, m - 6, 16, 16, white)
        c.ellipse(m + 14, m - 6, 16, 16, white)
        c.polygon([(m - 29, m), (m + 29, m), (m, m + 32)], white)
    else:
        c.polygon([(m + 6, m - 36), (m - 18, m + 6), (m - 2, m + 6), (m - 8, m + 36), (m + 20, m - 8),
                   (m + 3, m - 8)], white)
    c.save("UI/Booster/" + name)


def main():
    for prefab in ("jungle", "temple", "desert", "harbour"):
        stage_thumbnail(prefab)
    modes = [("arcade", (210, 80, 40, 255), icon_arcade), ("versus", (60, 110, 210, 255), icon_versus),
             ("survival", (150, 40, 60, 255), icon_survival), ("training", (40, 140, 90, 255), icon_training)]
    for name, base, icon in modes:
        mode_card(name, base, icon, False)
        mode_card(name, base, icon, True)
    badge("easy", (60, 170, 90, 255), 1)
    badge("medium", (230, 170, 40, 255), 2)
    badge("hard", (225, 90, 40, 255), 3)
    badge("hell", (140, 30, 60, 255), 4)
    cell("normal", (70, 90, 150, 255), (30, 38, 70, 255))
    cell("active", (255, 205, 70, 255), (70, 60, 40, 255))
    cell("locked", (50, 52, 62, 255), (22, 24, 30, 255))
    banner("win", (230, 160, 30, 255))
    banner("defeat", (120, 40, 60, 255))
    coin("ruma", (250, 190, 50, 255))
    coin("diamond", (90, 210, 255, 255))
    booster_icon("power", (220, 70, 40, 255))
    booster_icon("hp", (200, 40, 80, 255))
    booster_icon("ki", (50, 150, 230, 255))


if __name__ == "__main__":
    main()
