#!/usr/bin/env python3
"""Writes the battle's generated content into data/ (standard library only):

- data/Map/<stage>.json: each stage's bounds, spawn points and parallax layers
  of shapes (the format is described in battle/stage/stage_loader.h);
- data/Map/disc.png: the soft white disc the stages' ellipses are drawn with.

The fighters' avatars come from their skins: make_avatars.py.

Reruns give byte-identical files.
"""
import json
import math
import os
import random

from make_pictures import ROOT
from png_file import save_png


def clamp(v):
    return int(max(0, min(255, v)))


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ---- stages -------------------------------------------------------------------

def rect(x, y, w, h, color):
    return {"rect": [x, y, w, h], "color": color}


def poly(points, color):
    return {"polygon": [[round(px, 1), round(py, 1)] for px, py in points], "color": color}


def ellipse(x, y, w, h, color):
    return {"ellipse": [x, y, w, h], "color": color}


def ridge(seed, left, right, base, low, high, step, color):
    """A skyline as one quad per step: the software renderer tests every pixel of a
    triangle's bounding box, so one long outline would cost the whole width many times."""
    rng = random.Random(seed)
    tops = []
    x = left
    while x <= right:
        tops.append((x, rng.uniform(low, high)))
        x += step
    return [poly([(x0, base), (x1, base), (x1, y1), (x0, y0)], color) for (x0, y0), (x1, y1) in zip(tops, tops[1:])]


def layer(name, parallax, order, shapes):
    return {"name": name, "parallax": parallax, "order": order, "shapes": shapes}


def sky_layer(stage, extra=()):
    """The sky follows the screen: the camera clears to its top colour (free), and
    four bands above the horizon shade it from its middle colour down to its bottom one."""
    top, middle, bottom = (hex_rgb(c) for c in STAGES[stage][1])
    shades = [bottom, mix(bottom, middle, 0.5), middle, mix(middle, top, 0.5)]
    bands = [rect(0, -90 + 40 * i, 760, 40, "%02x%02x%02x" % tuple(clamp(k) for k in c)) for i, c in enumerate(shades)]
    return layer("Sky", [1, 1], -100, bands + list(extra))


def floor(top_color, body_color, stripe_color, stripe_every=60, tile=None):
    shapes = [rect(0, -160, 1500, 320, body_color), rect(0, -6, 1500, 12, top_color)]
    for i, x in enumerate(range(-720, 721, stripe_every)):
        shapes.append(rect(x, -40 - (i % 2) * 30, 8 if tile is None else tile, 40, stripe_color))
    return layer("Ground", [0, 0], -10, shapes)


def jungle():
    trees = []
    for i, x in enumerate(range(-620, 621, 130)):
        h = 110 + (i * 37) % 50
        trees.append(rect(x, h / 2 - 20, 16, h, "3b2a1a"))
        trees.append(ellipse(x, h - 10, 110, 70, "1f5d2c"))
        trees.append(ellipse(x - 25, h - 30, 70, 50, "2c7a3a"))
    vines = [rect(x, 230, 4, 120, "2f6b32") for x in range(-560, 561, 160)]
    return {
        "left": -480, "right": 480, "ground": 0, "sky": 300,
        "p1Spawn": [-90, 0], "p2Spawn": [90, 0],
        "layers": [
            sky_layer("jungle", [ellipse(150, 95, 70, 70, "fff2b8")]),
            layer("FarHills", [0.7, 0.5], -90, ridge(1, -760, 760, -80, 70, 140, 60, "2e5d4b")),
            layer("NearHills", [0.5, 0.35], -80, ridge(2, -760, 760, -80, 30, 80, 45, "254a35")),
            layer("Trees", [0.25, 0.1], -60, trees + vines),
            floor("5fa83a", "3a2b1c", "4a3826", 70),
            layer("Ferns", [0, 0], -5, [poly([(x - 30, 0), (x, 34), (x + 30, 0)], "2f7d33") for x in range(-700, 701, 175)]),
        ],
    }


def temple():
    pagodas = []
    for x in (-420, -60, 300):
        for k, (w, y) in enumerate(((150, 40), (120, 80), (90, 115))):
            pagodas.append(poly([(x - w / 2, y), (x + w / 2, y), (x + w / 2 - 18, y + 18), (x - w / 2 + 18, y + 18)], "3a1f2e"))
            pagodas.append(rect(x, y - 14, w - 50, 28, "4a2a3a"))
        pagodas.append(rect(x, 150, 6, 40, "3a1f2e"))
    pillars = []
    for x in range(-640, 641, 160):
        pillars.append(rect(x, 95, 26, 190, "a3262a"))
        pillars.append(rect(x, 195, 44, 14, "d9a441"))
    lanterns = [ellipse(x, 150, 22, 30, "ffb347") for x in range(-560, 561, 160)]
    return {
        "left": -440, "right": 440, "ground": 0, "sky": 280,
        "p1Spawn": [-90, 0], "p2Spawn": [90, 0],
        "layers": [
            sky_layer("temple", [ellipse(-170, 80, 90, 90, "ffcf8a")]),
            layer("Mountains", [0.75, 0.5], -90, ridge(3, -760, 760, -80, 60, 160, 90, "5b3a5e")),
            layer("Pagodas", [0.5, 0.3], -80, pagodas),
            layer("Pillars", [0.2, 0.05], -60, pillars + [rect(0, 205, 1500, 16, "7a1d22")] + lanterns),
            floor("c9b38a", "6e5a44", "5a4836", 90, 4),
        ],
    }


def desert():
    dunes = ridge(4, -780, 780, -80, 20, 90, 120, "d9a35f") + ridge(5, -780, 780, -80, -10, 40, 80, "c98f4a")
    cacti = []
    for x in range(-600, 601, 240):
        cacti += [rect(x, 40, 16, 80, "4f7a3a"), rect(x - 18, 45, 10, 30, "4f7a3a"), rect(x + 18, 55, 10, 34, "4f7a3a")]
    mesas = [poly([(-700, -60), (-640, 120), (-470, 120), (-420, -60)], "a5583a"),
             poly([(280, -60), (330, 90), (520, 90), (580, -60)], "9b4f35")]
    return {
        "left": -520, "right": 520, "ground": 0, "sky": 320,
        "p1Spawn": [-100, 0], "p2Spawn": [100, 0],
        "layers": [
            sky_layer("desert", [ellipse(-120, 110, 80, 80, "fff6d0"), ellipse(-120, 110, 120, 120, "fff6d040")]),
            layer("Mesas", [0.7, 0.5], -90, mesas),
            layer("Dunes", [0.45, 0.3], -80, dunes),
            layer("Cacti", [0.2, 0.05], -60, cacti),
            floor("f0c27a", "c7924f", "b5823f", 110, 30),
        ],
    }


def harbour():
    cranes = []
    for x in (-300, 140):
        cranes += [rect(x, 90, 14, 180, "2a3145"), poly([(x - 10, 175), (x + 150, 175), (x + 150, 185), (x - 10, 190)], "2a3145"),
                   rect(x + 120, 140, 3, 70, "2a3145"), rect(x + 120, 100, 24, 16, "c44a3a")]
    ships = [poly([(-420, 20), (-180, 20), (-200, -10), (-400, -10)], "1c2233"), rect(-300, 40, 90, 40, "d7d2c0"),
             poly([(160, 20), (440, 20), (420, -10), (180, -10)], "1c2233"), rect(300, 42, 120, 44, "8a2f2f")]
    lights = [ellipse(x, 62, 8, 8, "ffd36b") for x in range(-660, 661, 110)]
    planks = [rect(x, -30, 6, 60, "3b2b20") for x in range(-720, 721, 48)]
    return {
        "left": -460, "right": 460, "ground": 0, "sky": 300,
        "p1Spawn": [-90, 0], "p2Spawn": [90, 0],
        "layers": [
            sky_layer("harbour", [ellipse(190, 105, 60, 60, "eef0ff")]),
            layer("Sea", [0.8, 0.6], -92, [rect(0, -20, 1600, 120, "16304a"), rect(0, 30, 1600, 4, "3a6a8a")]),
            layer("Ships", [0.6, 0.4], -85, ships),
            layer("Cranes", [0.35, 0.15], -70, cranes + lights),
            {"name": "Dock", "parallax": [0, 0], "order": -10,
             "shapes": [rect(0, -160, 1500, 320, "6b4a32"), rect(0, -5, 1500, 10, "8c6a48")] + planks},
        ],
    }


STAGES = {
    "jungle": (jungle, ("4aa3a0", "a9d8b0", "f3e3a0")),
    "temple": (temple, ("3a2451", "b0547a", "f3a65a")),
    "desert": (desert, ("3d7fd1", "8fc3e8", "f7d9a0")),
    "harbour": (harbour, ("070b1e", "1b2b55", "3c4f7a")),
}


def disc(x, y, size=128):
    """A white disc with a soft edge (alpha), tinted by the stages' ellipses."""
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) - (size / 2 - 1.5)
    return bytes((255, 255, 255, clamp(255 * (0.5 - d))))


def write_rgba_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    save_png(path, width, height, rows, alpha=True)


def main():
    write_rgba_png(os.path.join(ROOT, "Map", "disc.png"), 128, 128, disc)
    for stage, (build, sky) in STAGES.items():
        description = build()
        description["background"] = sky[0]
        with open(os.path.join(ROOT, "Map", stage + ".json"), "w") as out:
            json.dump(description, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
