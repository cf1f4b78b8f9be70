"""Shape helpers and the builds for the fighters' skins (fighter_designs.py,
make_humanoid_skeleton_skins.py). Coordinates are in the space of the bone a
slot hangs on (see make_humanoid_skeleton.py): the figure faces +x, y is up.

- head: the skull is an ellipse centred (2, 20), 34 wide and 40 tall, so it
  spans x -15 (back) to 19 (face) and y 0 (chin) to 40 (crown); the eye is at
  (11, 24), the ear at (-6, 20).
- chest: the chest runs from y 0 (waist) to 40 (shoulders), 44 wide at the
  top; the neck starts at (0, 45), the shoulders hang at x -6 and 6, y 38.
- torso: the belt sits at y 9, the hip joints at y 0 (x -9 and 9); a knee is
  46 below its hip, an ankle 90.
- limbs hang along -y from their joint: an upper arm is 32 long, a forearm 28."""


def poly(*points):
    return {"type": "polygon", "points": [[round(x, 2), round(y, 2)] for x, y in points]}


def ellipse(x, y, w, h, segments=14, rotation=0):
    shape = {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "segments": segments}
    if rotation:
        shape["rotation"] = rotation
    return shape


def rect(x, y, w, h, rotation=0):
    return {"type": "rect", "x": x, "y": y, "width": w, "height": h, "rotation": rotation}


def limb(top_w, bottom_w, length):
    return poly((-top_w / 2, 0), (top_w / 2, 0), (bottom_w / 2, -length), (-bottom_w / 2, -length))


def shoulder_pad(w, h, drop=4, lift=6):
    """A pad over the top of an upper arm: rounded above the joint, flat below."""
    return poly((-w / 2, -drop - h / 2), (w / 2, -drop - h / 2), (w / 2 + 1, -drop), (w / 2 - 2, lift),
                (0, lift + 4), (-w / 2 + 2, lift), (-w / 2 - 1, -drop))


def spiked_pad(w, h, spikes):
    """A shoulder plate with `spikes` points along its top edge."""
    top = []
    for i in range(spikes * 2 + 1):
        x = -w / 2 + w * i / (spikes * 2)
        top.append((x, 6 + (14 if i % 2 else 2)))
    return poly((-w / 2 - 1, -h), (w / 2 + 1, -h), *reversed(top))


def robe(top_w, bottom_w, length, hem=0, teeth=0):
    """A skirt from the belt (torso y 10) down `length`; `teeth` ragged points along the hem."""
    bottom = 10 - length
    hem_points = [(bottom_w / 2, bottom)]
    if teeth:
        for i in range(1, teeth * 2):
            x = bottom_w / 2 - bottom_w * i / (teeth * 2)
            hem_points.append((x, bottom + (hem if i % 2 else 0)))
    hem_points.append((-bottom_w / 2, bottom))
    return poly((-top_w / 2, 10), (top_w / 2, 10), *hem_points)


def cape(length, flare, hem=0, teeth=0, top=44):
    """A cape hanging behind the back from the shoulders (chest space), blown back by `flare`."""
    bottom = top - length
    points = [(-14, top), (10, top), (2, top - 10), (-6, bottom + 8)]
    if teeth:
        for i in range(teeth * 2 + 1):
            x = -6 - flare * i / (teeth * 2)
            points.append((x, bottom + (hem if i % 2 else 0)))
    else:
        points.append((-6 - flare, bottom))
    points += [(-18 - flare * 0.4, top - length * 0.5), (-22, top - 6)]
    return poly(*points)


# Trunk and limb widths. A build changes these slots' shapes; everything else keeps the default.
BUILDS = {
    "normal": {},
    "heavy": {
        "chest": poly((-20, 0), (20, 0), (28, 42), (-28, 42)),
        "chest_shade": poly((6, 0), (20, 0), (28, 42), (14, 42)),
        "abdomen": limb(38, 40, -44),
        "pants": poly((-21, 8), (21, 8), (24, -12), (-24, -12)),
        "belt": rect(0, 9, 42, 8),
        "upper_arm_front": limb(19, 15, 34), "upper_arm_back": limb(19, 15, 34),
        "fore_arm_front": limb(16, 13, 30), "fore_arm_back": limb(16, 13, 30),
        "hand_front": ellipse(0, -5, 17, 17, 10), "hand_back": ellipse(0, -5, 17, 17, 10),
        "thigh_front": limb(23, 18, 48), "thigh_back": limb(23, 18, 48),
        "shin_front": limb(18, 14, 40), "shin_back": limb(18, 14, 40),
        "neck": rect(0, 4, 16, 12),
    },
    "slim": {
        "chest": poly((-13, 0), (13, 0), (19, 40), (-19, 40)),
        "chest_shade": poly((3, 0), (13, 0), (19, 40), (8, 40)),
        "abdomen": limb(26, 30, -44),
        "belt": rect(0, 9, 30, 6),
        "upper_arm_front": limb(13, 10, 34), "upper_arm_back": limb(13, 10, 34),
        "fore_arm_front": limb(11, 9, 30), "fore_arm_back": limb(11, 9, 30),
        "thigh_front": limb(17, 13, 48), "thigh_back": limb(17, 13, 48),
    },
}
