#!/usr/bin/env python3
"""Writes data/CharacterInfo/<level>.json for every level of every fighter
in data/DataTable/ConfigFighter.json: hit points, KI, speeds, colours, the
state records, the hit list and the sound bank. Run from the repository
root; the output is committed.

Numbers come from one balanced base, scaled by the fighter's tier (its
ai_level), its build (fast fighters hit lighter and fly faster, heavy ones
the reverse) and its power level. Times match the animations of
make_humanoid_skeleton_moves.py: a combo step's lunge ends at its "Hit" and
the step ends when its animation has come back to the guard. Distances
assume a figure about 30 world units tall whose body origin is at the hip."""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_humanoid_skeleton_skins as skins  # noqa: E402

BUILD = {  # hp, damage, speed, timing (multipliers), extra defence
    "fast": (0.9, 0.95, 1.15, 0.92, 0),
    "balanced": (1.0, 1.0, 1.0, 1.0, 4),
    "heavy": (1.15, 1.1, 0.86, 1.08, 10),
}
FIGHTER_BUILD = {
    "tala": "fast", "selka": "fast", "vantor_17": "fast", "moku": "fast", "ashen_wraith": "fast",
    "grimshaw": "heavy", "obsidian": "heavy", "halvard": "heavy", "boss15": "heavy",
}
# Sound banks are pitched by build: big fighters sound lower.
PITCH = {"fast": 1.08, "balanced": 1.0, "heavy": 0.9}
MAX_KI = [100.0, 125.0, 150.0]


def rgba(hex6, alpha):
    return [round(int(hex6[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def r(v, digits=3):
    return round(v, digits)


def hit(index, hit_type, direction, dame, fx, sound, push, friction, stun, move, counter, breaks):
    return {"index": index, "hitType": hit_type, "hitDirection": direction, "dame": dame, "hitFx": fx,
            "hitSound": sound, "pushForce": push, "friction": friction, "stunTime": stun, "moveTime": move,
            "canCounter": counter, "canBreakBlock": breaks}


def hits(d):
    """The hit list; `d` scales damage."""
    n = lambda v: int(round(v * d))  # noqa: E731
    return [
        hit("ATK_COMBO_1", "Normal", "Horizontal", n(30), "Effects/HitSpark_Small", "HIT_1", 140, 6, 0.4, 0.2, True, False),
        hit("ATK_COMBO_2", "Normal", "Horizontal", n(35), "Effects/HitSpark_Small", "HIT_2", 160, 6, 0.42, 0.2, True, False),
        hit("ATK_COMBO_3", "Normal", "Vertical", n(40), "Effects/HitSpark_Small", "HIT_1", 180, 6, 0.45, 0.22, True, False),
        hit("ATK_COMBO_4", "Hard", "Horizontal", n(60), "Effects/HitSpark_Big", "HIT_4", 520, 1.5, 1.1, 0.9, True, False),
        hit("NORMAL_MOVE", "Normal", "Horizontal", n(45), "Effects/HitSpark_Ki", "HIT_2", 200, 5, 0.45, 0.25, True, False),
        hit("ULTIMATE_MOVE_0", "Hard", "Horizontal", n(150), "Effects/HitSpark_Beam", "HIT_5", 600, 1.2, 1.3, 1.0, False, True),
        hit("ULTIMATE_MOVE_1", "Broken", "None", n(25), "Effects/HitSpark_Beam", "HIT_5", 30, 4, 0.4, 0.1, False, True),
        hit("ULTIMATE_MOVE_LOSE", "Broken", "Horizontal", n(120), "", "None", 450, 1.5, 1.0, 0.8, False, True),
        hit("SUPER_ATK_1", "Hard", "Horizontal", n(110), "Effects/HitSpark_Big", "HIT_4", 560, 1.4, 1.2, 0.9, False, True),
        hit("SUPER_ATK_PUSH", "Normal", "None", n(15), "Effects/HitSpark_Small", "HIT_1", 0, 0, 0.6, 0.0, False, False),
        hit("DASH_ATK", "Normal", "Vertical", n(55), "Effects/HitSpark_Big", "HIT_4", 260, 5, 0.5, 0.25, True, False),
        hit("COUNTER", "Hard", "Horizontal", n(80), "Effects/HitSpark_Counter", "HIT_5", 480, 1.5, 1.0, 0.8, False, True),
        hit("COUNTER_ATK", "Normal", "Horizontal", n(40), "Effects/HitSpark_Small", "HIT_2", 180, 6, 0.4, 0.2, False, False),
    ]


def sounds(pitch):
    bank = json.loads(pathlib.Path("data/Audio/fighter_sounds.json").read_text())
    return [{**entry, "pitch": r(entry.get("pitch", 1.0) * pitch, 2)} for entry in bank]


def level_info(record, level, names):
    skin = record["skin_name"]
    build = FIGHTER_BUILD.get(skin, "balanced")
    hp_k, dmg_k, spd_k, time_k, extra_def = BUILD[build]
    tier = max(1, record["ai_level"]) - 1
    lift = 1 + 0.2 * level  # each power level
    aura = skins.ki_colour(skin, level)
    t = lambda v: r(v * time_k)  # noqa: E731
    speed = spd_k * (1 + 0.06 * level)
    return {
        "fighterName": record["name"],
        "animatorController": skin if level == 0 else f"{skin}_lv{level + 1}",
        "maxHP": int(round(1000 * hp_k * (1 + 0.08 * tier) * lift / 10) * 10),
        "def": 10 + extra_def + 4 * tier + 6 * level,
        "maxKI": MAX_KI[min(level, len(MAX_KI) - 1)],
        "moveSpd": [r(150 * speed, 1), r(110 * speed, 1)],
        "kiColor": rgba(aura, 1.0),
        "ghostColor": rgba(aura, 0.4),
        "normalMoveData": {
            "projectile": {"prefab": "Effects/KiBlast", "timeCreate": t(0.16), "offset": [10, 4, 0],
                           "isAutoDestroy": True},
            "particleFx": {"prefab": "Effects/KiBlast_Flash", "timeCreate": t(0.14), "offset": [10, 4, 0],
                           "isAutoDestroy": True},
            "endTime": t(0.5), "kiCost": 10.0,
        },
        "ultimateMoveData": {
            "projectile": {"prefab": "Effects/Beam", "timeCreate": 1.05, "offset": [11, 3, 0],
                           "isAutoDestroy": False},
            "prepareFx": [{"prefab": "Effects/Beam_Charge", "timeCreate": 0.2, "offset": [-5, 0, 0],
                           "isAutoDestroy": False}],
            "auraFx": [{"prefab": "Effects/Beam_Aura", "timeCreate": 0.1, "offset": [0, 2, 0],
                        "isAutoDestroy": False}],
            "endTime": 2.6, "chargeEnergyTime": 1.0, "pushSpeed": r(40 * (1 + 0.1 * level), 1), "kiCost": 60.0,
        },
        "superMoveData": {"pushSound": "ATK_3", "atkSound": "ATK_2", "moveTime": t(0.45), "endMoveTime": t(0.6),
                          "endAtkTime": t(0.65), "spdMax": r(520 * speed, 1), "friction": 2.5},
        "chargeEnergyData": {"recoverySpd": r(35 + 5 * level + (5 if build == "fast" else 0), 1), "waitTime": 0.3,
                             "tranformTime": 1.2},
        "atkData": [
            {"spdMax": r(160 * speed, 1), "atkSound": "ATK_1", "friction": 900, "moveTime": t(0.12),
             "endTime": t(0.38), "changeTime": t(0.14)},
            {"spdMax": r(170 * speed, 1), "atkSound": "ATK_2", "friction": 900, "moveTime": t(0.15),
             "endTime": t(0.42), "changeTime": t(0.17)},
            {"spdMax": r(190 * speed, 1), "atkSound": "ATK_1", "friction": 900, "moveTime": t(0.18),
             "endTime": t(0.48), "changeTime": t(0.2)},
            {"spdMax": r(220 * speed, 1), "atkSound": "ATK_3", "friction": 900, "moveTime": t(0.2),
             "endTime": t(0.55), "changeTime": t(0.28)},
        ],
        "counterStateData": {
            "spd": r(220 * speed, 1), "moveTime": 0.2, "friction": 0.85, "endTime": 0.5, "counterTime": 0.7,
            "projectile": [{"prefab": "Effects/CounterKi", "timeCreate": 0.1, "offset": [10, 4, 0],
                            "isAutoDestroy": True}],
            "particleFx": [{"prefab": "Effects/Counter_Burst", "timeCreate": 0.0, "offset": [8, 4, 0],
                            "isAutoDestroy": True}],
        },
        "dashStateData": {"waitTime": 0.15, "changeTime": 0.45, "endTime": 0.7, "kiCost": 15.0},
        "hitDataList": hits(dmg_k * (1 + 0.06 * tier) * (1 + 0.12 * level)),
        "soundData": sounds(PITCH[build]),
    }


def main():
    table = json.loads(pathlib.Path("data/DataTable/ConfigFighter.json").read_text())
    folder = pathlib.Path("data/CharacterInfo")
    folder.mkdir(exist_ok=True)
    for old in folder.glob("*.json"):
        old.unlink()
    written = 0
    for record in table["records"]:
        names = record["level_data"].split(",")
        for level, name in enumerate(names):
            info = level_info(record, level, names)
            (folder / f"{name}.json").write_text(json.dumps(info, indent=1) + "\n")
            written += 1
    print(f"{folder}: {written} files")


if __name__ == "__main__":
    main()
