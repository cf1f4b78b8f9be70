"""The fighters' skins for data/Skeletons/humanoid.json (imported by
make_humanoid_skeleton.py): one per fighter row of ConfigFighter.json
(its skin_name) and one per higher power level ("<skin_name>_lv2", ...).

A skin is a build (trunk and limb widths), the shapes of the fighter's own
parts (hair, headgear, mask, cape, skirt, shoulder pads, chest plate) and a
palette by role. The designs are in fighter_designs.py; each higher level
adds its changes to the level below, so a powered-up fighter keeps every
shape and colour it does not change. A part the design gives no shape stays
hidden (a transparent colour)."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from fighter_designs import DESIGNS  # noqa: E402
from fighter_shapes import BUILDS  # noqa: E402

# Parts a fighter shows only when its design gives them a shape.
OWN_PARTS = ["cape", "head_back", "hair_back", "shoulder_back", "chest_plate", "emblem", "skirt", "mask",
             "hair_front", "hair_spike_1", "hair_spike_2", "hair_spike_3", "headgear", "headgear_trim",
             "shoulder_front"]
BASE = {"eye": "ffffff", "pupil": "101018", "mouth": "8a3b2e", "spark": "fff4c0"}
HIDDEN = "00000000"


def looks(name):
    """The fighter's look at each power level, level 1 first: dicts of "palette" (role -> rrggbb),
    "shapes" (slot -> attachment), "roles" (slot -> role, over the skeleton's) and "hidden" (slots)."""
    design = DESIGNS[name]
    look = {"palette": {**BASE, **design["palette"]}, "shapes": dict(design.get("shapes", {})),
            "roles": dict(design.get("roles", {})), "hidden": set(design.get("hide", []))}
    out = [look]
    for change in design.get("levels", []):
        look = {"palette": {**look["palette"], **change.get("palette", {})},
                "shapes": {**look["shapes"], **change.get("shapes", {})},
                "roles": {**look["roles"], **change.get("roles", {})},
                "hidden": (look["hidden"] | set(change.get("hide", []))) - set(change.get("shapes", {}))}
        out.append(look)
    return out


def level_count(name):
    return 1 + len(DESIGNS[name].get("levels", []))


def ki_colour(name, level):
    """The fighter's energy colour (rrggbb) at a power level counted from 0: its charge aura and trail."""
    return looks(name)[min(level, level_count(name) - 1)]["palette"]["aura"]


def skin_entries(slot_role, role_colour):
    """{skin name: {"colors": ..., "attachments": ...}} for every fighter and level."""
    skins = {}
    for name in DESIGNS:
        for level, look in enumerate(looks(name)):
            skin = name if level == 0 else f"{name}_lv{level + 1}"
            try:
                skins[skin] = make_skin(DESIGNS[name].get("build", "normal"), look, slot_role, role_colour)
            except ValueError as error:
                raise ValueError(f"{skin}: {error}") from None
    return skins


def make_skin(build, look, slot_role, role_colour):
    shapes = look["shapes"]
    colors = {}
    for slot, role in {**slot_role, **look["roles"]}.items():
        if slot in look["hidden"] or (slot in OWN_PARTS and slot not in shapes):
            colors[slot] = HIDDEN
            continue
        colour = role_colour(look["palette"], role)
        if colour is None:
            raise ValueError(f"no colour for {slot} (role {role})")
        colors[slot] = colour
    parts = {**BUILDS[build], **shapes}
    unknown = set(parts) - set(slot_role)
    if unknown:
        raise ValueError(f"shapes for slots the skeleton lacks: {sorted(unknown)}")
    return {"colors": colors, "attachments": {slot: {slot: shape} for slot, shape in parts.items()}}
