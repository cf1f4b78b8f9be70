#!/usr/bin/env python3
"""Draws the main menu's pictures (standard library only) into data/UI/Menu/.

Backdrops behind the menu screens, the menu's icons and the how-to-play
illustrations. Each is a list of shapes (signed distance functions with a
colour) painted in order with a one-pixel soft edge; icons keep an alpha
channel. Reruns give byte-identical files.
"""
import math
import os
from png_file import save_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "UI", "Menu")


def write_png(path, width, height, rows, alpha):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)

    save_png(path, width, height, raw, alpha)


# ---- shapes: each gives the signed distance (negative inside) at (x, y)

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def polygon(points):
    def d(x, y):
        inside = False
        best = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            best = min(best, segment(ax, ay, bx, by, 0.0)(x, y))
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def bounds_of(points, pad):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def paint(width, height, background, shapes, alpha=False):
    """background(x, y) -> (r, g, b, a); shapes: [(distance, (r, g, b, a))] painted in order."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            r, g, b, a = background(px, py)
            for dist, color in shapes:
                cover = max(0.0, min(1.0, 0.5 - dist(px, py)))
                if cover <= 0.0:
                    continue
                k = cover * color[3]
                r += (color[0] - r) * k
                g += (color[1] - g) * k
                b += (color[2] - b) * k
                a = a + (1.0 - a) * k
            pixel = [int(max(0, min(255, round(v)))) for v in (r, g, b)]
            if alpha:
                pixel.append(int(max(0, min(255, round(a * 255)))))
            row.extend(pixel)
        rows.append(row)
    return rows


def clear(_x, _y):
    return (0.0, 0.0, 0.0, 0.0)


# ---- backdrops (640x360, drawn at 1280x720)

def backdrop(palette):
    sky_top, sky_low, floor, glow = palette
    w, h = 640, 360

    def bg(x, y):
        v = y / h
        if v < 0.68:
            t = v / 0.68
            c = [sky_top[i] + (sky_low[i] - sky_top[i]) * t for i in range(3)]
            # soft rays from the arena's centre
            angle = math.atan2(y - 0.68 * h, x - 0.5 * w)
            ray = max(0.0, math.cos(angle * 11.0)) ** 8 * (0.35 + 0.65 * t)
            c = [c[i] + glow[i] * 0.35 * ray for i in range(3)]
        else:
            t = (v - 0.68) / 0.32
            c = [floor[i] * (1.0 - 0.55 * t) for i in range(3)]
            if (int(x / 40 + t * 3) + int(t * 5)) % 2 == 0:
                c = [c[i] + 6 for i in range(3)]
        return (c[0], c[1], c[2], 1.0)

    hills = polygon([(0, 250), (70, 205), (150, 232), (230, 190), (320, 228), (410, 196), (500, 226),
                     (580, 200), (640, 222), (640, 246), (0, 246)])
    ring_floor = box(320, 250, 250, 6, 3)
    shapes = [
        (circle(520, 70, 30), (glow[0], glow[1], glow[2], 0.85)),
        (circle(508, 62, 26), (sky_top[0], sky_top[1], sky_top[2], 0.9)),
        (hills, (sky_top[0] * 0.6, sky_top[1] * 0.6, sky_top[2] * 0.7, 1.0)),
        (ring_floor, (glow[0], glow[1], glow[2], 0.55)),
        (segment(70, 244, 70, 175, 3), (30, 22, 30, 1.0)),
        (segment(570, 244, 570, 175, 3), (30, 22, 30, 1.0)),
        (segment(70, 185, 570, 185, 1.5), (glow[0], glow[1], glow[2], 0.5)),
        (segment(70, 205, 570, 205, 1.5), (glow[0], glow[1], glow[2], 0.4)),
    ]
    return w, h, paint(w, h, bg, shapes)


BACKDROPS = {
    "background": ((18, 16, 52), (92, 44, 88), (52, 30, 40), (255, 190, 90)),
    "arcade": ((30, 14, 20), (120, 52, 34), (60, 34, 26), (255, 150, 60)),
    "versus": ((14, 20, 54), (60, 32, 96), (34, 28, 54), (120, 190, 255)),
    "shop": ((24, 20, 10), (110, 82, 30), (56, 44, 24), (255, 220, 120)),
    "select_mode": ((12, 30, 40), (36, 86, 96), (24, 44, 48), (140, 255, 220)),
}


# ---- icons (96x96, transparent)

GOLD = (255, 200, 60, 1.0)
WHITE = (246, 244, 236, 1.0)
DARK = (30, 26, 44, 1.0)


def icon_gift():
    return [
        (box(48, 58, 32, 26, 4), (200, 40, 60, 1.0)),
        (box(48, 30, 36, 9, 3), (228, 60, 80, 1.0)),
        (box(48, 52, 6, 33), GOLD),
        (union(circle(38, 18, 9), circle(58, 18, 9)), GOLD),
        (union(circle(38, 18, 4), circle(58, 18, 4)), (200, 40, 60, 1.0)),
    ]


def icon_calendar():
    return [
        (box(48, 54, 36, 32, 6), WHITE),
        (box(48, 28, 36, 10, 4), (220, 60, 60, 1.0)),
        (union(box(30, 18, 4, 9, 2), box(66, 18, 4, 9, 2)), DARK),
        (segment(34, 60, 44, 70, 4), (40, 160, 80, 1.0)),
        (segment(44, 70, 64, 46, 4), (40, 160, 80, 1.0)),
    ]


def icon_missions():
    lines = []
    for i, y in enumerate((34, 52, 70)):
        lines.append((box(38, y, 6, 6, 2), (40, 160, 80, 1.0) if i < 2 else (140, 140, 150, 1.0)))
        lines.append((box(62, y, 16, 3, 1.5), DARK))
    return [(box(48, 52, 30, 36, 5), (238, 226, 190, 1.0)), (box(48, 16, 34, 6, 3), (170, 120, 60, 1.0))] + lines


def icon_diamond():
    return [
        (polygon([(20, 38), (34, 20), (62, 20), (76, 38), (48, 80)]), (90, 210, 255, 1.0)),
        (polygon([(20, 38), (76, 38), (48, 80)]), (50, 160, 230, 1.0)),
        (polygon([(34, 20), (48, 38), (62, 20)]), (190, 240, 255, 1.0)),
    ]


def icon_video():
    return [
        (box(48, 48, 38, 28, 8), (50, 60, 90, 1.0)),
        (box(48, 48, 33, 23, 6), (90, 110, 170, 1.0)),
        (polygon([(40, 34), (40, 62), (62, 48)]), WHITE),
    ]


def icon_gear():
    teeth = [box(48 + 30 * math.cos(a), 48 + 30 * math.sin(a), 8, 8, 2) for a in
             [i * math.pi / 4 for i in range(8)]]
    body = union(circle(48, 48, 26), *teeth)
    return [(subtract(body, circle(48, 48, 11)), (190, 196, 210, 1.0))]


def icon_help():
    return [
        (circle(48, 48, 38), (60, 150, 230, 1.0)),
        (ring(48, 40, 13, 8), WHITE),
        (box(37, 50, 12, 9), (60, 150, 230, 1.0)),
        (box(48, 58, 4, 6), WHITE),
        (circle(48, 74, 5), WHITE),
    ]


def icon_cart():
    return [
        (polygon([(18, 26), (80, 26), (72, 58), (28, 58)]), (240, 150, 50, 1.0)),
        (segment(8, 18, 20, 18, 4), DARK),
        (segment(20, 18, 30, 66, 4), DARK),
        (segment(30, 66, 74, 66, 4), DARK),
        (circle(36, 78, 7), DARK),
        (circle(68, 78, 7), DARK),
    ]


def icon_wheel():
    slices = []
    colors = [(230, 60, 60, 1.0), (250, 200, 60, 1.0), (60, 170, 90, 1.0), (60, 130, 230, 1.0)]
    for i in range(8):
        a0, a1 = i * math.pi / 4, (i + 1) * math.pi / 4
        pts = [(48, 48)] + [(48 + 36 * math.cos(a0 + (a1 - a0) * k / 4), 48 + 36 * math.sin(a0 + (a1 - a0) * k / 4))
                            for k in range(5)]
        slices.append((polygon(pts), colors[i % 4]))
    return slices + [(ring(48, 48, 37, 5), GOLD), (circle(48, 48, 7), GOLD),
                     (polygon([(40, 4), (56, 4), (48, 18)]), WHITE)]


ICONS = {
    "icon_gift": icon_gift,
    "icon_calendar": icon_calendar,
    "icon_missions": icon_missions,
    "icon_diamond": icon_diamond,
    "icon_video": icon_video,
    "icon_settings": icon_gear,
    "icon_help": icon_help,
    "icon_shop": icon_cart,
    "icon_casino": icon_wheel,
}


# ---- how-to-play illustrations (400x225): two fighters on a floor and what the page teaches

HERO = (70, 140, 235, 1.0)
RIVAL = (220, 80, 60, 1.0)


def fighter(x, color, facing=1, crouch=0.0, arm=None):
    head = circle(x, 92 + crouch, 14)
    body = box(x, 132 + crouch * 0.6, 15, 26 - crouch * 0.3, 7)
    legs = union(segment(x - 7, 152, x - 12, 186, 6), segment(x + 7, 152, x + 12, 186, 6))
    reach = arm if arm is not None else 22
    arms = segment(x, 120 + crouch * 0.6, x + facing * reach, 128 + crouch * 0.6, 5)
    return [(union(legs, body, arms), color), (head, (240, 205, 170, 1.0)),
            (box(x, 84 + crouch, 14, 5, 3), (color[0] * 0.6, color[1] * 0.6, color[2] * 0.6, 1.0))]


def arrow(x0, y, x1, color):
    direction = 1 if x1 > x0 else -1
    return [(segment(x0, y, x1 - direction * 8, y, 4), color),
            (polygon([(x1, y), (x1 - direction * 16, y - 11), (x1 - direction * 16, y + 11)]), color)]


def tutorial_background(x, y):
    v = y / 225
    if v < 0.84:
        return (26 + 30 * v, 30 + 20 * v, 62 + 30 * v, 1.0)
    return (60, 44, 48, 1.0)


def page_move():
    yellow = (255, 210, 80, 1.0)
    return (fighter(160, HERO) + arrow(110, 60, 40, yellow) + arrow(210, 60, 280, yellow) +
            [(segment(330, 186, 330, 120, 4), yellow), (polygon([(330, 104), (319, 122), (341, 122)]), yellow)])


def page_attack():
    spark = polygon([(262, 104), (274, 114), (290, 102), (282, 122), (298, 132), (278, 134), (272, 152),
                     (264, 134), (246, 136), (260, 122)])
    shield = subtract(ring(300, 128, 44, 8), box(250, 128, 30, 60))
    return (fighter(200, HERO, arm=56) + fighter(300, RIVAL, facing=-1) + [(spark, (255, 230, 90, 1.0))] +
            [(shield, (140, 220, 255, 0.8))])


def page_ki():
    blast = union(circle(270, 124, 18), segment(200, 124, 270, 124, 8))
    aura = ring(110, 130, 62, 10)
    return ([(aura, (255, 220, 90, 0.6)), (ring(110, 130, 76, 4), (255, 240, 160, 0.35))] + fighter(110, HERO, arm=30) +
            [(blast, (120, 230, 255, 0.9)), (circle(270, 124, 10), (230, 250, 255, 1.0))] +
            fighter(340, RIVAL, facing=-1))


def page_teleport():
    ghosts = []
    for i, alpha in enumerate((0.18, 0.3, 0.45)):
        ghost = fighter(90 + i * 45, (HERO[0], HERO[1], HERO[2], alpha))
        ghosts.extend((shape, (c[0], c[1], c[2], alpha)) for shape, c in ghost)
    return ghosts + fighter(240, HERO, arm=40) + fighter(300, RIVAL, facing=-1)


def page_clash():
    left = segment(120, 118, 200, 118, 12)
    right = segment(200, 118, 280, 118, 12)
    return (fighter(90, HERO, arm=34) + fighter(310, RIVAL, facing=-1, arm=34) +
            [(left, (110, 200, 255, 0.95)), (right, (255, 120, 90, 0.95)), (circle(200, 118, 22), (255, 250, 220, 1.0))])


PAGES = {
    "tutorial_move": page_move,
    "tutorial_attack": page_attack,
    "tutorial_ki": page_ki,
    "tutorial_teleport": page_teleport,
    "tutorial_clash": page_clash,
}


if __name__ == "__main__":
    for name, palette in BACKDROPS.items():
        w, h, rows = backdrop(palette)
        write_png(os.path.join(ROOT, name + ".png"), w, h, rows, alpha=False)
    for name, shapes in ICONS.items():
        write_png(os.path.join(ROOT, name + ".png"), 96, 96, paint(96, 96, clear, shapes(), alpha=True), alpha=True)
    for name, shapes in PAGES.items():
        write_png(os.path.join(ROOT, name + ".png"), 400, 225, paint(400, 225, tutorial_background, shapes()),
                  alpha=False)
