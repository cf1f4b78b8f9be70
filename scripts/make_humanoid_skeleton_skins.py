"""The fighters' skins for data/Skeletons/humanoid.json (imported by
make_humanoid_skeleton.py): one per fighter row of ConfigFighter.json
(its skin_name) and one per higher power level ("<skin_name>_lv2", ...).
A skin is a palette by role, a hair style (the shapes of the hair slots, or
horns, antennae, a hood, a crested head) and a build (the trunk and arm
widths). Hidden slots get a transparent colour."""

HAIR_SLOTS = ["hair_back", "hair_front", "hair_spike_1", "hair_spike_2", "hair_spike_3"]


def poly(*points):
    return {"type": "polygon", "points": [list(p) for p in points]}


def ellipse(x, y, w, h, segments=14):
    return {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "segments": segments}


def limb(top_w, bottom_w, length):
    return poly((-top_w / 2, 0), (top_w / 2, 0), (bottom_w / 2, -length), (-bottom_w / 2, -length))


# style -> (attachment overrides by slot, role overrides by slot, hidden slots)
CAP = poly((-17, 30), (-6, 46), (14, 45), (21, 32), (6, 40))
STYLES = {
    "spiky": ({}, {}, []),
    "swept": ({"hair_front": poly((-20, 28), (-10, 48), (12, 48), (22, 36), (4, 42)),
               "hair_spike_2": poly((-10, 46), (6, 46), (-22, 62))}, {}, []),
    "wild": ({"hair_back": poly((-20, 10), (-44, 34), (-28, 58), (0, 64), (14, 44)),
              "hair_spike_1": poly((-14, 40), (-2, 42), (-24, 78)),
              "hair_spike_2": poly((-4, 44), (10, 44), (2, 86)),
              "hair_spike_3": poly((6, 42), (18, 36), (32, 68))}, {}, []),
    "long": ({"hair_back": poly((6, 44), (-4, 34), (-12, 14), (-14, -18), (-26, -24), (-24, 6), (-20, 30), (-14, 42)),
              "hair_front": poly((-16, 32), (-4, 46), (14, 44), (20, 32), (10, 36), (4, 30), (-2, 36))},
             {}, ["hair_spike_1", "hair_spike_2", "hair_spike_3"]),
    "ponytail": ({"hair_back": poly((-10, 44), (-30, 40), (-46, 18), (-42, -4), (-34, 16), (-24, 28), (-12, 30)),
                  "hair_front": CAP, "hair_spike_1": ellipse(-24, 36, 8, 8, 8)},
                 {"hair_spike_1": "band"}, ["hair_spike_2", "hair_spike_3"]),
    "topknot": ({"hair_front": CAP, "hair_spike_2": ellipse(-4, 50, 14, 12, 10)},
                {}, ["hair_spike_1", "hair_spike_3"]),
    "mohawk": ({"hair_spike_1": poly((-16, 38), (-6, 40), (-22, 58)),
                "hair_spike_2": poly((-6, 42), (6, 42), (-4, 68)),
                "hair_spike_3": poly((4, 42), (14, 38), (14, 62))},
               {}, ["hair_front", "hair_back"]),
    "bald": ({}, {}, HAIR_SLOTS),
    "horns": ({"hair_front": CAP,
               "hair_spike_1": poly((-10, 36), (-2, 40), (-12, 58), (-22, 70), (-18, 56)),
               "hair_spike_3": poly((6, 38), (14, 36), (24, 56), (20, 66), (16, 52))},
              {"hair_spike_1": "horn", "hair_spike_3": "horn"}, ["hair_spike_2"]),
    "antennae": ({"hair_spike_1": poly((-4, 38), (0, 38), (-10, 64), (-15, 64)),
                  "hair_spike_3": poly((6, 38), (10, 38), (17, 62), (12, 62)),
                  "ear": poly((-8, 16), (-3, 26), (-20, 34))},
                 {"hair_spike_1": "skin", "hair_spike_3": "skin"}, ["hair_front", "hair_back", "hair_spike_2"]),
    "hood": ({"hair_back": poly((22, 46), (-6, 56), (-26, 42), (-32, 10), (-26, -10), (-10, -6), (-16, 20),
                                (-6, 40), (14, 44)),
              "hair_front": poly((-18, 30), (-10, 50), (14, 52), (26, 40), (18, 44), (2, 46), (-8, 42))},
             {}, ["hair_spike_1", "hair_spike_2", "hair_spike_3", "ear"]),
    "crest": ({"head": ellipse(2, 24, 34, 48, 18),
               "hair_spike_2": poly((-14, 30), (-6, 46), (10, 50), (16, 44), (0, 40), (-8, 28))},
              {"hair_spike_2": "crest"}, ["hair_front", "hair_back", "hair_spike_1", "hair_spike_3", "ear"]),
}

BUILDS = {
    "normal": {},
    "heavy": {
        "chest": poly((-20, 0), (20, 0), (28, 42), (-28, 42)),
        "chest_shade": poly((6, 0), (20, 0), (28, 42), (14, 42)),
        "abdomen": limb(38, 40, -44),
        "pants": poly((-21, 8), (21, 8), (24, -12), (-24, -12)),
        "upper_arm_front": limb(19, 15, 34), "upper_arm_back": limb(19, 15, 34),
        "fore_arm_front": limb(16, 13, 30), "fore_arm_back": limb(16, 13, 30),
        "thigh_front": limb(23, 18, 48), "thigh_back": limb(23, 18, 48),
        "neck": {"type": "rect", "x": 0, "y": 4, "width": 16, "height": 12},
    },
    "slim": {
        "chest": poly((-13, 0), (13, 0), (19, 40), (-19, 40)),
        "chest_shade": poly((3, 0), (13, 0), (19, 40), (8, 40)),
        "abdomen": limb(26, 30, -44),
        "upper_arm_front": limb(13, 10, 34), "upper_arm_back": limb(13, 10, 34),
        "fore_arm_front": limb(11, 9, 30), "fore_arm_back": limb(11, 9, 30),
    },
}

# Roles every palette gives; "brow" follows "hair" unless given, "horn" and "crest" only where used.
ROLES = ["aura", "hair", "skin", "gi", "gi_shade", "under", "band", "boot", "sole", "emblem", "eye", "pupil", "mouth"]
BASE = {"eye": "ffffff", "pupil": "101018", "mouth": "8a3b2e", "sole": "d9a25a"}

# skin_name -> (style, build, palette, [changes for level 2, level 3, ...]); a level change may give a style.
FIGHTERS = {
    "kaze": ("spiky", "normal",
             {"aura": "f0f0ff", "hair": "1c1c24", "skin": "f2c39b", "gi": "ef7d22", "gi_shade": "c85f12",
              "under": "2552a8", "band": "2552a8", "boot": "2552a8", "emblem": "ffffff"},
             [{"aura": "ffd840", "hair": "ffd830", "brow": "e0b020", "pupil": "1a7a6a"},
              {"aura": "ffe870", "hair": "fff080", "brow": "e8c840", "pupil": "1a7a6a", "style": "wild"}]),
    "ronin": ("topknot", "normal",
              {"aura": "d8e8ff", "hair": "141418", "skin": "e8b48a", "gi": "2a3560", "gi_shade": "1c2444",
               "under": "e8e4d8", "band": "8a1c1c", "boot": "3a2a1a", "sole": "6a5030", "emblem": "c8a040"},
              [{"aura": "ff5040", "pupil": "c01818", "band": "c02020"}]),
    "tala": ("ponytail", "slim",
             {"aura": "60ff90", "hair": "6a3a1a", "skin": "d9a077", "gi": "1f9a8a", "gi_shade": "147064",
              "under": "f2e6c8", "band": "f2c040", "boot": "5a3a20", "sole": "2a1a10", "emblem": "f2c040",
              "mouth": "b04050"},
             [{"aura": "40ffd0", "hair": "b04a1c", "gi": "18b8a0"}]),
    "grimshaw": ("bald", "heavy",
                 {"aura": "ff4030", "hair": "3a2a1a", "skin": "b0785a", "gi": "5a3a22", "gi_shade": "3e2816",
                  "under": "202020", "band": "8a8a8a", "boot": "2a2a2a", "sole": "555555", "emblem": "c03020"},
                 [{"aura": "ff8020", "skin": "a06a4e", "pupil": "c03020"}]),
    "selka": ("long", "slim",
              {"aura": "ff70d0", "hair": "f0f0f8", "brow": "c0c0d0", "skin": "f6d2bd", "gi": "7a3aa8",
               "gi_shade": "552878", "under": "2a1a3a", "band": "e0a0ff", "boot": "2a1a3a", "sole": "9a7ab0",
               "emblem": "ffd0ff", "mouth": "c04070", "pupil": "7a2aa0"},
              [{"aura": "ffb0f0", "gi": "9a4ad0"}, {"aura": "ffffff", "hair": "ffd0f0", "gi": "b060e8"}]),
    "obsidian": ("horns", "heavy",
                 {"aura": "9040ff", "hair": "101014", "horn": "d8d0b8", "skin": "5a5a66", "gi": "18181c",
                  "gi_shade": "0c0c10", "under": "5a2a8a", "band": "8a4ac0", "boot": "101014", "sole": "3a3a44",
                  "emblem": "b060ff", "pupil": "ff3030", "eye": "ffe040", "mouth": "2a1a2a"},
                 [{"aura": "c060ff", "horn": "f0e8d0", "under": "7a3ab0"}]),
    "nyx_prime": ("crest", "normal",
                  {"aura": "c080ff", "hair": "6a2a9a", "crest": "a040c0", "skin": "f0eef8", "gi": "f0eef8",
                   "gi_shade": "c8c0dc", "under": "6a2a9a", "band": "6a2a9a", "boot": "6a2a9a", "sole": "3a1a5a",
                   "emblem": "6a2a9a", "pupil": "c01040", "eye": "ffd0e0", "mouth": "7a4a8a"},
                  [{"aura": "e0a0ff", "crest": "d060f0"}, {"aura": "fff0ff", "crest": "ffd040", "emblem": "ffd040"}]),
    "halvard": ("long", "heavy",
                {"aura": "ff9030", "hair": "e8c060", "brow": "c8a040", "skin": "f0c8a8", "gi": "8a2a1a",
                 "gi_shade": "641c10", "under": "6a6a70", "band": "8a8a90", "boot": "4a3020", "sole": "2a1a10",
                 "emblem": "e0c060", "pupil": "2060a0"},
                [{"aura": "ffc040", "hair": "f8e080"}]),
    "korvash": ("mohawk", "normal",
                {"aura": "ff3060", "hair": "a01818", "skin": "d8a880", "gi": "202024", "gi_shade": "141418",
                 "under": "e0b020", "band": "e0b020", "boot": "202024", "sole": "6a6a6a", "emblem": "e0b020",
                 "pupil": "401010"},
                [{"aura": "ff2020", "hair": "d02020"}]),
    "vantor_17": ("swept", "slim",
                  {"aura": "40e0ff", "hair": "1a1a1e", "skin": "f4d0b4", "gi": "3a5a90", "gi_shade": "28406a",
                   "under": "f0f0f0", "band": "ff7020", "boot": "20242a", "sole": "505860", "emblem": "ff7020",
                   "pupil": "2090ff", "eye": "e0f8ff"},
                  [{"aura": "80f0ff"}, {"aura": "e0ffff", "pupil": "60ffff", "band": "40e0ff"}]),
    "korvash_gold": ("mohawk", "normal",
                     {"aura": "ffd020", "hair": "ffd020", "brow": "d0a010", "skin": "d8a880", "gi": "202024",
                      "gi_shade": "141418", "under": "ffd020", "band": "ffd020", "boot": "202024", "sole": "b08020",
                      "emblem": "ffd020", "pupil": "30a080"},
                     [{"aura": "ffe060"}, {"aura": "fff0a0", "hair": "fff060", "style": "wild"}]),
    "blue_talmek": ("antennae", "normal",
                    {"aura": "60a0ff", "hair": "2a5aa8", "skin": "4a8ad8", "gi": "4a2a7a", "gi_shade": "341c58",
                     "under": "f0f0f0", "band": "b04040", "boot": "6a3a20", "sole": "3a2010", "emblem": "f0f0f0",
                     "mouth": "2a4a7a"},
                    [{"aura": "a0d0ff", "gi": "5a3a9a"}]),
    "boss15": ("horns", "heavy",
               {"aura": "ff2020", "hair": "101010", "horn": "f0f0f0", "skin": "c02828", "gi": "2a0c0c",
                "gi_shade": "180606", "under": "ffc020", "band": "ffc020", "boot": "101010", "sole": "3a1010",
                "emblem": "ffc020", "pupil": "ffee20", "eye": "1a1a1a", "mouth": "300808"},
               [{"aura": "ff6000"}, {"aura": "ffff40", "skin": "d83030", "horn": "ffe060"}]),
    "ashen_wraith": ("hood", "slim",
                     {"aura": "b0b0c0", "hair": "5a5a60", "brow": "303034", "skin": "a8a8a8", "gi": "4a4a50",
                      "gi_shade": "343438", "under": "2a2a2e", "band": "7a7a80", "boot": "2a2a2e", "sole": "1a1a1c",
                      "emblem": "9a9aa0", "pupil": "e0e0ff", "eye": "40405a", "mouth": "404040"},
                     []),
    "moku": ("wild", "slim",
             {"aura": "f0e040", "hair": "4a2a12", "skin": "e8b088", "gi": "2a62c8", "gi_shade": "1c4896",
              "under": "e02a2a", "band": "e02a2a", "boot": "e02a2a", "sole": "2a1a10", "emblem": "f0d020"},
             []),
}

AURA_ALPHA = ["70", "98", "c0"]  # brighter with each power level


def skin_entries(slot_role):
    """{skin name: {"colors": ..., "attachments": ...}} for every fighter and level."""
    skins = {}
    for name, (style, build, palette, levels) in FIGHTERS.items():
        looks = [dict(palette)]
        for change in levels:
            looks.append({**looks[-1], **change})
        for level, look in enumerate(looks):
            skin = name if level == 0 else f"{name}_lv{level + 1}"
            skins[skin] = make_skin(look.get("style", style), build, look, level, slot_role)
    return skins


def make_skin(style, build, look, level, slot_role):
    shapes, roles, hidden = STYLES[style]
    colours = {**BASE, **look}
    colours.setdefault("brow", colours["hair"])
    colours["aura"] = colours["aura"][:6] + AURA_ALPHA[min(level, len(AURA_ALPHA) - 1)]
    colors = {}
    for slot, role in slot_role.items():
        role = "brow" if slot == "brow" else roles.get(slot, role)
        if role in colours:
            colors[slot] = colours[role]
    for slot in hidden:
        colors[slot] = "00000000"
    attachments = {slot: {slot: shape} for slot, shape in {**BUILDS[build], **shapes}.items()}
    out = {"colors": colors}
    if attachments:
        out["attachments"] = attachments
    return out
