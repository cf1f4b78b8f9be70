#!/usr/bin/env python3
"""Writes data/Skeletons/humanoid.json: the one figure (47 parts) every
fighter shares. It holds the small example animations and skins the engine's
tests and benchmarks use ("idle", "walk", "attack"; "red", "blue"), every
animation the fighters play (make_humanoid_skeleton_moves.py) and a skin per
fighter and power level (make_humanoid_skeleton_skins.py). Run from the
repository root; the output is committed."""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_humanoid_skeleton_moves as moves  # noqa: E402
import make_humanoid_skeleton_skins as fighter_skins  # noqa: E402

# Every bone keeps rotation 0 in the setup pose, so a child's offset reads in
# figure space: limbs hang along -y from their joint, the trunk rises along +y.
BONES = [
    ("root", None, 0, 0, 0),
    ("hip", "root", 0, 100, 0),
    ("torso", "hip", 0, 0, 40),
    ("chest", "torso", 0, 40, 45),
    ("neck", "chest", 0, 45, 8),
    ("head", "neck", 0, 8, 40),
    ("upper_arm_back", "chest", -6, 38, 32),
    ("fore_arm_back", "upper_arm_back", 0, -32, 28),
    ("hand_back", "fore_arm_back", 0, -28, 12),
    ("upper_arm_front", "chest", 6, 38, 32),
    ("fore_arm_front", "upper_arm_front", 0, -32, 28),
    ("hand_front", "fore_arm_front", 0, -28, 12),
    ("thigh_back", "hip", -9, 0, 46),
    ("shin_back", "thigh_back", 0, -46, 44),
    ("foot_back", "shin_back", 0, -44, 14),
    ("thigh_front", "hip", 9, 0, 46),
    ("shin_front", "thigh_front", 0, -46, 44),
    ("foot_front", "shin_front", 0, -44, 14),
]


def rect(x, y, w, h, rotation=0):
    return {"type": "rect", "x": x, "y": y, "width": w, "height": h, "rotation": rotation}


def ellipse(x, y, w, h, segments=14):
    return {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "segments": segments}


def poly(*points):
    return {"type": "polygon", "points": [list(p) for p in points]}


def limb(top_w, bottom_w, length):
    return poly((-top_w / 2, 0), (top_w / 2, 0), (bottom_w / 2, -length), (-bottom_w / 2, -length))


# (slot, bone, attachment) back to front. The glow of a charge and the shadow on
# the ground are the battle's own effects, not parts of the figure. The slots
# marked optional (cape, head_back, shoulder pads, chest_plate, skirt, mask,
# headgear) show nothing in the default skin: a fighter's skin gives them a shape.
PARTS = [
    ("cape", "chest", poly((-14, 44), (10, 44), (0, 0), (-10, -60), (-34, -66), (-26, 0))),
    ("head_back", "head", poly((-14, 26), (-10, 32), (-30, 22), (-34, 14))),
    ("hair_back", "head", poly((-16, 10), (-20, 24), (-14, 40), (0, 46), (10, 42))),
    ("upper_arm_back", "upper_arm_back", limb(15, 12, 34)),
    ("shoulder_back", "upper_arm_back", ellipse(0, -4, 20, 16, 10)),
    ("fore_arm_back", "fore_arm_back", limb(12, 10, 30)),
    ("wristband_back", "fore_arm_back", rect(0, -25, 14, 8)),
    ("hand_back", "hand_back", ellipse(0, -5, 15, 15, 10)),
    ("thigh_back", "thigh_back", limb(19, 15, 48)),
    ("shin_back", "shin_back", limb(15, 12, 40)),
    ("boot_back", "shin_back", poly((-7.5, -24), (7.5, -24), (8.5, -44), (-8.5, -44))),
    ("foot_back", "foot_back", poly((-8, 2), (16, 2), (18, -6), (-8, -6))),
    ("pants", "torso", poly((-17, 8), (17, 8), (20, -12), (-20, -12))),
    ("belt", "torso", rect(0, 9, 34, 7)),
    ("abdomen", "torso", limb(30, 32, -44)),  # reaches under the chest: no gap when it bends
    ("chest", "chest", poly((-16, 0), (16, 0), (22, 40), (-22, 40))),
    ("chest_shade", "chest", poly((4, 0), (16, 0), (22, 40), (10, 40))),
    ("chest_plate", "chest", poly((-12, 8), (12, 8), (16, 34), (-16, 34))),
    ("emblem", "chest", ellipse(-4, 26, 12, 12, 10)),
    ("collar", "chest", poly((-12, 44), (12, 44), (6, 36), (-6, 36))),
    ("thigh_front", "thigh_front", limb(19, 15, 48)),
    ("shin_front", "shin_front", limb(15, 12, 40)),
    ("boot_front", "shin_front", poly((-7.5, -24), (7.5, -24), (8.5, -44), (-8.5, -44))),
    ("foot_front", "foot_front", poly((-8, 2), (16, 2), (18, -6), (-8, -6))),
    ("skirt", "torso", poly((-20, 10), (20, 10), (28, -40), (-28, -40))),
    ("neck", "neck", rect(0, 4, 12, 12)),
    ("head", "head", ellipse(2, 20, 34, 40, 16)),
    ("ear", "head", ellipse(-6, 20, 7, 10, 8)),
    ("eye_white", "head", ellipse(11, 24, 8, 7, 8)),
    ("eye_pupil", "head", ellipse(13, 24, 3.5, 4.5, 6)),
    ("brow", "head", rect(11, 30, 10, 2.5, -12)),
    ("mouth", "head", rect(12, 10, 7, 2)),
    ("mask", "head", poly((4, 4), (20, 6), (20, 16), (6, 14))),
    ("hair_front", "head", poly((-16, 16), (-15, 30), (-9, 39), (1, 44), (12, 43), (19, 36), (21, 29), (15, 32),
                                (8, 35), (0, 34), (-7, 30), (-11, 20))),
    ("hair_spike_1", "head", ellipse(-12, 36, 10, 8, 8)),
    ("hair_spike_2", "head", ellipse(-4, 42, 12, 7, 8)),
    ("hair_spike_3", "head", ellipse(8, 42, 10, 6, 8)),
    ("headgear", "head", poly((-18, 34), (20, 34), (18, 44), (-16, 44))),
    ("headgear_trim", "head", rect(2, 36, 36, 4)),
    ("upper_arm_front", "upper_arm_front", limb(15, 12, 34)),
    ("sleeve_front", "upper_arm_front", limb(18, 16, 14)),
    ("shoulder_front", "upper_arm_front", ellipse(0, -4, 22, 18, 10)),
    ("fore_arm_front", "fore_arm_front", limb(12, 10, 30)),
    ("wristband_front", "fore_arm_front", rect(0, -25, 14, 8)),
    ("hand_front", "hand_front", ellipse(0, -5, 15, 15, 10)),
    ("knuckles_front", "hand_front", rect(3, -8, 10, 4)),
    ("spark", "hand_front", poly((0, -2), (30, 6), (6, -6), (30, -18), (0, -10))),
]
OPTIONAL = ["cape", "head_back", "shoulder_back", "chest_plate", "skirt", "mask", "headgear", "headgear_trim",
            "shoulder_front"]

# Each slot's colour role; a palette that leaves a role out falls back along ROLE_FALLBACK.
SLOT_ROLE = {
    "cape": "cape", "head_back": "head_back", "hair_back": "hair", "upper_arm_back": "arm",
    "shoulder_back": "pad", "fore_arm_back": "arm", "wristband_back": "band", "hand_back": "hand",
    "thigh_back": "bottom_shade", "shin_back": "bottom_shade", "boot_back": "boot", "foot_back": "sole",
    "pants": "bottom", "belt": "belt", "abdomen": "top", "chest": "top", "chest_shade": "top_shade",
    "chest_plate": "plate", "emblem": "emblem", "collar": "collar", "thigh_front": "bottom", "shin_front": "bottom",
    "boot_front": "boot", "foot_front": "sole", "skirt": "skirt", "neck": "neck", "head": "face", "ear": "ear",
    "eye_white": "eye", "eye_pupil": "pupil", "brow": "brow", "mouth": "mouth", "mask": "mask",
    "hair_front": "hair", "hair_spike_1": "hair", "hair_spike_2": "hair", "hair_spike_3": "hair",
    "headgear": "hat", "headgear_trim": "hat_trim", "upper_arm_front": "arm", "sleeve_front": "sleeve",
    "shoulder_front": "pad", "fore_arm_front": "arm", "wristband_front": "band", "hand_front": "hand",
    "knuckles_front": "knuckles", "spark": "spark",
}
ROLE_FALLBACK = {
    "arm": "skin", "hand": "skin", "knuckles": "hand", "neck": "skin", "face": "skin", "ear": "face",
    "top_shade": "top", "bottom": "top", "bottom_shade": "bottom", "sleeve": "top", "collar": "under",
    "belt": "under", "band": "under", "boot": "bottom_shade", "sole": "boot", "brow": "hair", "plate": "top_shade",
    "skirt": "bottom", "cape": "top_shade", "head_back": "hair", "pad": "plate", "mask": "face", "hat": "hair",
    "hat_trim": "hat",
}

# Per-role colours of the engine's example skins (the default skin gives every slot one).
PALETTES = {
    "default": {
        "hair": "1c1c24", "skin": "f2c39b", "top": "3f7fbf", "top_shade": "2f5f90", "bottom": "3a3a48",
        "under": "e8e4d8", "boot": "5a4030", "sole": "2a1a10", "emblem": "ffffff", "eye": "ffffff",
        "pupil": "101018", "mouth": "8a3b2e", "spark": "fff4c0",
    },
    "red": {"hair": "5a1010", "top": "c8262a", "top_shade": "941a1c", "bottom": "202020", "under": "202020",
            "emblem": "ffd840"},
    "blue": {"hair": "4a3020", "top": "2f6fd8", "top_shade": "1f4ea0", "bottom": "f0f0f0", "under": "f0f0f0",
             "emblem": "ff4040"},
}


def role_colour(palette, role):
    """The palette's colour for a role, following the fallbacks; None when it has none."""
    while role is not None and role not in palette:
        role = ROLE_FALLBACK.get(role)
    return None if role is None else palette[role]


def key(time, curve=None, **values):
    k = {"time": round(time, 4)}
    k.update(values)
    if curve:
        k["curve"] = curve
    return k


def rotate(*pairs):
    return [key(t, angle=a) for t, a in pairs]


def translate(*triples):
    return [key(t, x=x, y=y) for t, x, y in triples]


ANIMATIONS = {
    "idle": {
        "duration": 1.0,
        "bones": {
            "hip": {"translate": translate((0, 0, 0), (0.5, 0, -3), (1.0, 0, 0))},
            "chest": {"rotate": rotate((0, 0), (0.5, 2), (1.0, 0))},
            "head": {"rotate": rotate((0, 0), (0.5, -2), (1.0, 0))},
            "upper_arm_back": {"rotate": rotate((0, -25), (0.5, -30), (1.0, -25))},
            "fore_arm_back": {"rotate": rotate((0, 95), (0.5, 100), (1.0, 95))},
            "upper_arm_front": {"rotate": rotate((0, 20), (0.5, 24), (1.0, 20))},
            "fore_arm_front": {"rotate": rotate((0, 100), (0.5, 104), (1.0, 100))},
            "thigh_back": {"rotate": rotate((0, -12), (0.5, -14), (1.0, -12))},
            "shin_back": {"rotate": rotate((0, 6), (0.5, 10), (1.0, 6))},
            "thigh_front": {"rotate": rotate((0, 14), (0.5, 18), (1.0, 14))},
            "shin_front": {"rotate": rotate((0, -10), (0.5, -16), (1.0, -10))},
        },
        "slots": {
            # A blink: the eye shuts for one tenth of a second, no in-between.
            "eye_white": {"color": [key(0, "stepped", color="ffffffff"), key(0.8, "stepped", color="ffffff00"),
                                    key(0.9, color="ffffffff")]},
            "spark": {"attachment": [key(0, name=None)]},
        },
    },
    "walk": {
        "duration": 0.8,
        "bones": {
            "hip": {"translate": translate((0, 0, 0), (0.2, 0, 4), (0.4, 0, 0), (0.6, 0, 4), (0.8, 0, 0))},
            "thigh_front": {"rotate": rotate((0, 28), (0.4, -24), (0.8, 28))},
            "shin_front": {"rotate": rotate((0, -6), (0.2, -34), (0.4, -4), (0.8, -6))},
            "thigh_back": {"rotate": rotate((0, -24), (0.4, 28), (0.8, -24))},
            "shin_back": {"rotate": rotate((0, -4), (0.4, -6), (0.6, -34), (0.8, -4))},
            "upper_arm_front": {"rotate": rotate((0, -26), (0.4, 28), (0.8, -26))},
            "fore_arm_front": {"rotate": rotate((0, 30), (0.4, 50), (0.8, 30))},
            "upper_arm_back": {"rotate": rotate((0, 28), (0.4, -26), (0.8, 28))},
            "fore_arm_back": {"rotate": rotate((0, 50), (0.4, 30), (0.8, 50))},
            "chest": {"rotate": rotate((0, -4), (0.4, -6), (0.8, -4))},
        },
        "slots": {"spark": {"attachment": [key(0, name=None)]}},
        "events": [key(0.0, name="Step"), key(0.4, name="Step")],
    },
    "attack": {
        "duration": 0.5,
        "bones": {
            "hip": {"translate": translate((0, 0, 0), (0.12, -6, -4), (0.2, 10, -6), (0.5, 0, 0))},
            "chest": {"rotate": rotate((0, 0), (0.12, 10), (0.2, -12), (0.5, 0))},
            # The front arm draws back, then drives straight out at shoulder height.
            "upper_arm_front": {"rotate": rotate((0, 20), (0.12, -40), (0.2, 90), (0.36, 90), (0.5, 20))},
            "fore_arm_front": {"rotate": rotate((0, 100), (0.12, 120), (0.2, 0), (0.36, 0), (0.5, 100))},
            "upper_arm_back": {"rotate": rotate((0, -25), (0.2, -60), (0.5, -25))},
            "fore_arm_back": {"rotate": rotate((0, 95), (0.2, 120), (0.5, 95))},
            "thigh_front": {"rotate": rotate((0, 14), (0.2, 40), (0.5, 14))},
            "shin_front": {"rotate": rotate((0, -10), (0.2, -30), (0.5, -10))},
            "thigh_back": {"rotate": rotate((0, -12), (0.2, -30), (0.5, -12))},
            "hand_front": {"scale": [key(0, x=1, y=1), key(0.2, "stepped", x=1.3, y=1.3), key(0.36, x=1, y=1)]},
        },
        "slots": {
            "spark": {"attachment": [key(0, name=None), key(0.2, name="spark"), key(0.32, name=None)]},
        },
        "events": [key(0.2, name="Hit")],
    },
}


def main():
    bones = []
    for name, parent, x, y, length in BONES:
        bone = {"name": name, "x": x, "y": y, "length": length}
        if parent:
            bone["parent"] = parent
        bones.append(bone)
    slots, attachments = [], {}
    for slot, bone, attachment in PARTS:
        # The hand's flash shows only while a blow lands: the animations put it on.
        slots.append({"name": slot, "bone": bone, "attachment": "" if slot == "spark" else slot})
        attachments[slot] = {slot: attachment}
    skins = {}
    for skin, palette in PALETTES.items():
        colors = {}
        for slot, role in SLOT_ROLE.items():
            colour = role_colour({**PALETTES["default"], **palette}, role)
            if colour is not None:
                colors[slot] = colour
        # The optional parts stay hidden in the example skins.
        for slot in OPTIONAL:
            colors[slot] = "00000000"
        skins[skin] = {"colors": colors}
    skins["default"]["attachments"] = attachments
    # The blue skin wears its hair in a tail: a skin may swap shapes, not only colours.
    skins["blue"]["attachments"] = {
        "hair_back": {"hair_back": poly((-12, 40), (-24, 38), (-40, 30), (-34, 24), (-14, 22))},
    }
    skins.update(fighter_skins.skin_entries(SLOT_ROLE, role_colour))
    animations = dict(ANIMATIONS)
    animations.update(moves.animations())
    out = {"bones": bones, "slots": slots, "skins": skins, "animations": animations}
    path = pathlib.Path("data/Skeletons/humanoid.json")
    path.write_text(json.dumps(out, indent=1) + "\n")
    print(f"{path}: {len(bones)} bones, {len(slots)} slots, {len(skins)} skins, {len(animations)} animations")


if __name__ == "__main__":
    main()
