#!/usr/bin/env python3
"""Writes docs/fighters.png: every fighter row of data/DataTable/ConfigFighter.json
at every power level it has (the skins its CharacterInfo levels name, in the
fighting guard), with its shipped avatar (data/UI/MenuAvatar/<image>.png)
beside it. Everything is read from the shipped data.

Run from the repository root: python3 scripts/make_fighter_sheet.py [out.png]"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import pixel_font as font  # noqa: E402
import skeleton_raster as raster  # noqa: E402

COLUMNS = 3
CARD_W, CARD_H = 440, 330
MARGIN, TITLE_H = 16, 64
AVATAR = 128
LEVEL_W = 96
FIGURE_SCALE = 0.82
BACK, CARD, GROUND, INK, SOFT = (24, 22, 34), (44, 42, 60), (70, 66, 86), (240, 232, 210), (160, 154, 176)


def levels_of(record):
    """The skin of each power level, read from the fighter's CharacterInfo files."""
    names = record["level_data"].split(",")
    return [json.loads(pathlib.Path(f"data/CharacterInfo/{n}.json").read_text())["animatorController"] for n in names]


def draw_card(canvas, skeleton, record, x, y):
    canvas.rect(x, y, CARD_W, CARD_H, CARD)
    font.draw_text(canvas, record["name"], x + 12, y + 12, 3, INK)
    width, height, avatar = raster.read_png(f"data/UI/MenuAvatar/{record['image']}.png")
    canvas.blit(x + 12, y + 48, width, height, avatar)
    font.draw_text(canvas, "AVATAR", x + 12 + (AVATAR - font.text_width("AVATAR", 2)) // 2, y + 56 + height, 2,
                   SOFT)
    ground = y + CARD_H - 34
    left = x + 12 + AVATAR + 12
    canvas.rect(left - 4, ground, CARD_W - (left - x) - 8, 6, GROUND)
    for i, skin in enumerate(levels_of(record)):
        cx = left + LEVEL_W * i + LEVEL_W // 2
        parts = raster.figure(skeleton, skin, "idle_3_1", 0.0)
        canvas.draw_figure(parts, (cx - 4, ground + 2), FIGURE_SCALE, clip=(x, y + 40, x + CARD_W, y + CARD_H))
        label = f"LV{i + 1}"
        font.draw_text(canvas, label, cx - font.text_width(label, 2) // 2, ground + 12, 2, SOFT)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "docs/fighters.png")
    skeleton = json.loads(pathlib.Path("data/Skeletons/humanoid.json").read_text())
    records = json.loads(pathlib.Path("data/DataTable/ConfigFighter.json").read_text())["records"]
    rows = (len(records) + COLUMNS - 1) // COLUMNS
    width = MARGIN + COLUMNS * (CARD_W + MARGIN)
    height = TITLE_H + rows * (CARD_H + MARGIN) + MARGIN - 8
    canvas = raster.Canvas(width, height, BACK, samples=2)
    title = f"THE {len(records)} FIGHTERS AT EVERY LEVEL"
    font.draw_text(canvas, title, (width - font.text_width(title, 4)) // 2, 18, 4, INK)
    for i, record in enumerate(records):
        x = MARGIN + (i % COLUMNS) * (CARD_W + MARGIN)
        y = TITLE_H + (i // COLUMNS) * (CARD_H + MARGIN)
        draw_card(canvas, skeleton, record, x, y)
    raster.write_png(out, canvas.rows(), width, height)
    print(f"{out}: {len(records)} fighters, {width}x{height}")


if __name__ == "__main__":
    main()
