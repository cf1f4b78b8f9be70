#!/usr/bin/env python3
"""Writes data/UI/MenuAvatar/<image>.png for every fighter row of
data/DataTable/ConfigFighter.json: a portrait drawn from the fighter's own
skin (its skin_name) in data/Skeletons/humanoid.json, so the HUD, the fighter
grid and the shop show the same person as the fight. Head and shoulders
fill the picture over a backdrop in the fighter's energy colour.

Run from the repository root after make_humanoid_skeleton.py; the output is
committed, and reruns give byte-identical files."""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_humanoid_skeleton_skins as skins  # noqa: E402
import skeleton_raster as raster  # noqa: E402

SIZE = 128
SCALE = 1.6            # pixels per skeleton unit: the skull is about 64 pixels tall
HEAD_AT = (60, 72)     # where the middle of the skull lands
DARK = (16, 14, 28)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rgb(hex6):
    return tuple(int(hex6[i:i + 2], 16) for i in (0, 2, 4))


def portrait(skeleton, skin, aura_hex, size=SIZE):
    """Rows of an RGB picture: the skin's head and shoulders facing right."""
    aura = rgb(aura_hex)
    canvas = raster.Canvas(size, size, DARK, samples=4)
    top, bottom = mix(aura, DARK, 0.45), mix(aura, DARK, 0.82)
    canvas.fill_rows(0, size, lambda y: mix(top, bottom, y / size))
    k = size / SIZE
    glow = mix(aura, (255, 255, 255), 0.25)
    canvas.polygon(raster.outline({"type": "ellipse", "x": HEAD_AT[0] * k, "y": HEAD_AT[1] * k - 4 * k,
                                   "width": 92 * k, "height": 92 * k, "segments": 40}), glow + (0.35,))
    world, _, _ = raster.pose(skeleton)
    head = raster.apply(world["head"], (2, 20))
    scale = SCALE * k
    origin = (HEAD_AT[0] * k - head[0] * scale, HEAD_AT[1] * k + head[1] * scale)
    canvas.draw_figure(raster.figure(skeleton, skin), origin, scale)
    edge = mix(aura, DARK, 0.9)
    for x, y, w, h in ((0, 0, size, 2 * k), (0, size - 2 * k, size, 2 * k), (0, 0, 2 * k, size),
                       (size - 2 * k, 0, 2 * k, size)):
        canvas.rect(x, y, w, h, edge)
    return canvas.rows()


def main():
    skeleton = json.loads(pathlib.Path("data/Skeletons/humanoid.json").read_text())
    table = json.loads(pathlib.Path("data/DataTable/ConfigFighter.json").read_text())
    folder = pathlib.Path("data/UI/MenuAvatar")
    folder.mkdir(parents=True, exist_ok=True)
    for row in table["records"]:
        rows = portrait(skeleton, row["skin_name"], skins.ki_colour(row["skin_name"], 0))
        raster.write_png(folder / f"{row['image']}.png", rows, SIZE, SIZE)
    print(f"{folder}: {len(table['records'])} avatars")


if __name__ == "__main__":
    main()
