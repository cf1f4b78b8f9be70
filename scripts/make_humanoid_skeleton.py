#!/usr/bin/env python3
"""Writes data/Skeletons/humanoid.json: the one figure (about 40 parts) every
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


# (slot, bone, attachment) back to front.
PARTS = [
    ("aura", "root", ellipse(0, 105, 150, 230, 20)),
    ("shadow", "root", ellipse(0, 0, 90, 14, 12)),
    ("hair_back", "head", poly((-20, 10), (-34, 30), (-22, 48), (0, 56), (14, 44))),
    ("upper_arm_back", "upper_arm_back", limb(15, 12, 34)),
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
    ("emblem", "chest", ellipse(-4, 26, 12, 12, 10)),
    ("collar", "chest", poly((-12, 44), (12, 44), (6, 36), (-6, 36))),
    ("thigh_front", "thigh_front", limb(19, 15, 48)),
    ("shin_front", "shin_front", limb(15, 12, 40)),
    ("boot_front", "shin_front", poly((-7.5, -24), (7.5, -24), (8.5, -44), (-8.5, -44))),
    ("foot_front", "foot_front", poly((-8, 2), (16, 2), (18, -6), (-8, -6))),
    ("neck", "neck", rect(0, 4, 12, 12)),
    ("head", "head", ellipse(2, 20, 34, 40, 16)),
    ("ear", "head", ellipse(-6, 20, 7, 10, 8)),
    ("eye_white", "head", ellipse(11, 24, 8, 7, 8)),
    ("eye_pupil", "head", ellipse(13, 24, 3.5, 4.5, 6)),
    ("brow", "head", rect(11, 30, 10, 2.5, -12)),
    ("mouth", "head", rect(12, 10, 7, 2)),
    ("hair_front", "head", poly((-18, 30), (-6, 46), (14, 44), (20, 34), (8, 40))),
    ("hair_spike_1", "head", poly((-14, 40), (-4, 42), (-16, 64))),
    ("hair_spike_2", "head", poly((-4, 44), (8, 44), (2, 68))),
    ("hair_spike_3", "head", poly((6, 42), (16, 38), (22, 58))),
    ("upper_arm_front", "upper_arm_front", limb(15, 12, 34)),
    ("sleeve_front", "upper_arm_front", limb(18, 16, 14)),
    ("fore_arm_front", "fore_arm_front", limb(12, 10, 30)),
    ("wristband_front", "fore_arm_front", rect(0, -25, 14, 8)),
    ("hand_front", "hand_front", ellipse(0, -5, 15, 15, 10)),
    ("knuckles_front", "hand_front", rect(3, -8, 10, 4)),
    ("spark", "hand_front", poly((0, -2), (30, 6), (6, -6), (30, -18), (0, -10))),
]

# Per-slot colours of each skin (the default skin gives every slot one).
PALETTES = {
    "default": {
        "aura": "ffd84060", "shadow": "00000060", "hair": "1c1c24", "skin": "f2c39b", "gi": "ef7d22",
        "gi_shade": "c85f12", "under": "2552a8", "band": "2552a8", "boot": "2552a8", "sole": "d9a25a",
        "emblem": "ffffff", "eye": "ffffff", "pupil": "101018", "mouth": "8a3b2e",
    },
    "red": {"aura": "ff404060", "hair": "5a1010", "gi": "c8262a", "gi_shade": "941a1c", "under": "202020",
            "band": "202020", "boot": "202020", "emblem": "ffd840"},
    "blue": {"aura": "40a0ff60", "hair": "e8e8f0", "gi": "2f6fd8", "gi_shade": "1f4ea0", "under": "f0f0f0",
             "band": "f0f0f0", "boot": "f0f0f0", "emblem": "ff4040"},
}
SLOT_ROLE = {
    "aura": "aura", "shadow": "shadow", "hair_back": "hair", "upper_arm_back": "skin", "fore_arm_back": "skin",
    "wristband_back": "band", "hand_back": "skin", "thigh_back": "gi_shade", "shin_back": "gi_shade",
    "boot_back": "boot", "foot_back": "sole", "pants": "gi", "belt": "under", "abdomen": "gi", "chest": "gi",
    "chest_shade": "gi_shade", "emblem": "emblem", "collar": "under", "thigh_front": "gi", "shin_front": "gi",
    "boot_front": "boot", "foot_front": "sole", "neck": "skin", "head": "skin", "ear": "skin", "eye_white": "eye",
    "eye_pupil": "pupil", "brow": "hair", "mouth": "mouth", "hair_front": "hair", "hair_spike_1": "hair",
    "hair_spike_2": "hair", "hair_spike_3": "hair", "upper_arm_front": "skin", "sleeve_front": "under",
    "fore_arm_front": "skin", "wristband_front": "band", "hand_front": "skin", "knuckles_front": "skin",
    "spark": "emblem",
}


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
            "aura": {"color": [key(0, color="ffffff80"), key(0.5, color="ffffffff"), key(1.0, color="ffffff80")]},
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
        colors = {slot: palette[role] for slot, role in SLOT_ROLE.items() if role in palette}
        skins[skin] = {"colors": colors}
    skins["default"]["attachments"] = attachments
    # The blue skin wears its hair swept back: a skin may swap shapes, not only colours.
    skins["blue"]["attachments"] = {
        "hair_front": {"hair_front": poly((-20, 28), (-10, 48), (12, 48), (22, 36), (4, 42))},
        "hair_spike_2": {"hair_spike_2": poly((-10, 46), (6, 46), (-22, 62))},
    }
    skins.update(fighter_skins.skin_entries(SLOT_ROLE))
    animations = dict(ANIMATIONS)
    animations.update(moves.animations())
    out = {"bones": bones, "slots": slots, "skins": skins, "animations": animations}
    path = pathlib.Path("data/Skeletons/humanoid.json")
    path.write_text(json.dumps(out, indent=1) + "\n")
    print(f"{path}: {len(bones)} bones, {len(slots)} slots, {len(skins)} skins, {len(animations)} animations")


if __name__ == "__main__":
    main()
