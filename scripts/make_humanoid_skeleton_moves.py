"""The fighters' animations for data/Skeletons/humanoid.json (imported by
make_humanoid_skeleton.py). Each animation is a few key poses; a pose is the
fighting guard with some bones changed, so every key sets every bone and an
animation never depends on what played before it.

Angles are degrees counter-clockwise added to the setup pose, where arms and
legs hang straight down and the figure faces +x: an upper arm at 90 points
straight ahead, a forearm at 0 continues it (a straight punch); a thigh at 90
lifts the leg level in front (a front kick). A chest below 0 leans forward.
"Hit" events sit on the key where the blow is fully out."""

ARM_BONES = ["upper_arm_front", "fore_arm_front", "hand_front", "upper_arm_back", "fore_arm_back", "hand_back"]
LEG_BONES = ["thigh_front", "shin_front", "foot_front", "thigh_back", "shin_back", "foot_back"]
ROTATED = ["root", "hip", "torso", "chest", "head"] + ARM_BONES + LEG_BONES
MOVED = ["root", "hip"]
SCALED = ["root", "hand_front", "hand_back"]

# The fighting guard: fists up at chin height, weight low, front leg forward.
GUARD = {
    "chest": -4, "head": 0, "torso": 0, "root": 0, "hip": 0,
    "upper_arm_front": 45, "fore_arm_front": 105, "hand_front": 0,
    "upper_arm_back": 25, "fore_arm_back": 115, "hand_back": 0,
    "thigh_front": 18, "shin_front": -22, "foot_front": 4,
    "thigh_back": -16, "shin_back": -6, "foot_back": 8,
    "hip@": (0, -6), "root@": (0, 0),
    "root%": (1, 1), "hand_front%": (1, 1), "hand_back%": (1, 1),
}


def pose(**changes):
    """GUARD with `changes`; "hip_xy", "root_xy" move, "<bone>_scale" scale."""
    p = dict(GUARD)
    for name, value in changes.items():
        if name.endswith("_xy"):
            p[name[:-3] + "@"] = value
        elif name.endswith("_scale"):
            p[name[:-6] + "%"] = value if isinstance(value, tuple) else (value, value)
        else:
            p[name] = value
    return p


def r4(v):
    return round(v, 4)


def build(duration, keys, hits=(), spark=None, eyes_shut=None, loop_back=False):
    """An animation from (time, pose) keys. `spark` = (show, hide) times of the
    front hand's flash; `eyes_shut` = when the eyes close (a fall)."""
    bones = {}
    for bone in ROTATED:
        bones.setdefault(bone, {})["rotate"] = [{"time": r4(t), "angle": p[bone]} for t, p in keys]
    for bone in MOVED:
        bones.setdefault(bone, {})["translate"] = [
            {"time": r4(t), "x": p[bone + "@"][0], "y": p[bone + "@"][1]} for t, p in keys]
    for bone in SCALED:
        bones.setdefault(bone, {})["scale"] = [
            {"time": r4(t), "x": p[bone + "%"][0], "y": p[bone + "%"][1]} for t, p in keys]
    slots = {}
    if spark:
        show, hide = spark
        slots["spark"] = {"attachment": [{"time": 0, "name": None}, {"time": r4(show), "name": "spark"},
                                         {"time": r4(hide), "name": None}]}
    else:
        slots["spark"] = {"attachment": [{"time": 0, "name": None}]}
    if eyes_shut is not None:
        for slot in ("eye_white", "eye_pupil"):
            slots[slot] = {"color": [{"time": 0, "color": "ffffffff", "curve": "stepped"},
                                     {"time": r4(eyes_shut), "color": "ffffff00"}]}
    out = {"duration": duration, "bones": bones, "slots": slots}
    if hits:
        out["events"] = [{"time": r4(t), "name": "Hit"} for t in hits]
    return out


def animations():
    g = pose()
    a = {}

    # ---- standing, moving
    breathe = pose(hip_xy=(0, -9), chest=-7, upper_arm_front=48, upper_arm_back=28, head=-2)
    idle = build(1.2, [(0, g), (0.6, breathe), (1.2, g)])
    idle["slots"]["eye_white"] = {"color": [{"time": 0, "color": "ffffffff", "curve": "stepped"},
                                            {"time": 0.95, "color": "ffffff00", "curve": "stepped"},
                                            {"time": 1.05, "color": "ffffffff"}]}
    a["idle_3_1"] = idle
    # Two more idles, so the menus' figures (one of the three at random) do not all move alike.
    bounce = pose(hip_xy=(0, -14), chest=-10, head=-4, upper_arm_front=52, fore_arm_front=98,
                  thigh_front=26, shin_front=-34, thigh_back=-10, shin_back=-16)
    a["idle_1_1"] = build(0.8, [(0, g), (0.4, bounce), (0.8, g)])
    sway = pose(hip_xy=(4, -5), chest=4, head=6, upper_arm_front=38, fore_arm_front=112, upper_arm_back=18)
    a["idle_2_1"] = build(1.6, [(0, g), (0.8, sway), (1.6, g)])

    lean_in = pose(chest=-28, head=18, upper_arm_front=60, fore_arm_front=75, upper_arm_back=-30, fore_arm_back=45,
                   thigh_front=-8, shin_front=-25, thigh_back=-32, shin_back=-30, hip_xy=(4, 0))
    a["Move_Forward"] = build(0.3, [(0, g), (0.18, lean_in), (0.3, lean_in)])
    lean_back = pose(chest=16, head=-6, upper_arm_front=40, fore_arm_front=118, upper_arm_back=32, fore_arm_back=112,
                     thigh_front=34, shin_front=-34, thigh_back=14, shin_back=-40, hip_xy=(-4, 0))
    a["Move_Back"] = build(0.3, [(0, g), (0.18, lean_back), (0.3, lean_back)])
    rise = pose(chest=2, head=12, upper_arm_front=-14, fore_arm_front=12, upper_arm_back=-24, fore_arm_back=10,
                thigh_front=4, shin_front=0, foot_front=-30, thigh_back=-6, shin_back=0, foot_back=-30, hip_xy=(0, 6))
    a["Move_Up"] = build(0.3, [(0, g), (0.18, rise), (0.3, rise)])
    sink = pose(chest=-8, head=-10, upper_arm_front=72, fore_arm_front=40, upper_arm_back=60, fore_arm_back=44,
                thigh_front=62, shin_front=-72, thigh_back=30, shin_back=-70, hip_xy=(0, -2))
    a["Move_Down"] = build(0.3, [(0, g), (0.18, sink), (0.3, sink)])
    jump = pose(chest=4, head=10, upper_arm_front=150, fore_arm_front=10, upper_arm_back=-20, fore_arm_back=30,
                thigh_front=70, shin_front=-80, thigh_back=-10, shin_back=-12, hip_xy=(0, 4))
    a["Jump_Up_1_1"] = build(0.3, [(0, g), (0.15, jump), (0.3, jump)])
    land = pose(chest=-6, upper_arm_front=80, fore_arm_front=20, upper_arm_back=60, fore_arm_back=30,
                thigh_front=20, shin_front=-10, thigh_back=-15, shin_back=-5, foot_front=-20, foot_back=-20)
    a["Jump_Down_1_1"] = build(0.3, [(0, g), (0.15, land), (0.3, land)])

    # ---- the combo: jab, cross, front kick, rising uppercut
    jab_load = pose(upper_arm_front=35, fore_arm_front=125, chest=0)
    jab = pose(upper_arm_front=90, fore_arm_front=0, chest=-12, hip_xy=(8, -6), hand_front_scale=1.2,
               upper_arm_back=28, fore_arm_back=120)
    a["Atk_Combo_0"] = build(0.36, [(0, g), (0.06, jab_load), (0.12, jab), (0.2, jab), (0.36, g)], hits=[0.12],
                             spark=(0.12, 0.2))
    cross_load = pose(chest=8, upper_arm_back=20, fore_arm_back=132)
    cross = pose(upper_arm_back=90, fore_arm_back=0, chest=-20, hip_xy=(12, -8), thigh_back=-28,
                 upper_arm_front=30, fore_arm_front=122, hand_back_scale=1.2)
    a["Atk_Combo_7"] = build(0.4, [(0, g), (0.08, cross_load), (0.15, cross), (0.24, cross), (0.4, g)], hits=[0.15])
    chamber = pose(thigh_front=80, shin_front=-100, chest=6, thigh_back=-8)
    kick = pose(thigh_front=95, shin_front=-5, foot_front=-10, chest=14, thigh_back=-4, shin_back=0, hip_xy=(6, -2),
                upper_arm_front=30, fore_arm_front=110)
    a["Atk_Combo_2"] = build(0.45, [(0, g), (0.1, chamber), (0.18, kick), (0.28, kick), (0.45, g)], hits=[0.18])
    crouch = pose(hip_xy=(0, -16), upper_arm_front=10, fore_arm_front=140, chest=-10, thigh_front=40, shin_front=-60,
                  thigh_back=-10, shin_back=-40)
    uppercut = pose(hip_xy=(10, 8), upper_arm_front=150, fore_arm_front=20, chest=12, thigh_front=10, shin_front=0,
                    thigh_back=-20, shin_back=0, hand_front_scale=1.3)
    a["Atk_Combo_3"] = build(0.5, [(0, g), (0.1, crouch), (0.2, uppercut), (0.3, uppercut), (0.5, g)], hits=[0.2],
                             spark=(0.2, 0.3))

    # ---- the teleport and its three arrivals
    thin = pose(root_scale=(0.3, 1.15))
    gone = pose(root_scale=(0.02, 1.3))
    a["Teleport"] = build(0.25, [(0, g), (0.06, thin), (0.12, gone), (0.25, gone)])
    tuck = pose(thigh_front=70, shin_front=-90, chest=10)
    side_kick = pose(thigh_front=100, shin_front=0, foot_front=0, chest=25, upper_arm_front=-20, fore_arm_front=40,
                     upper_arm_back=-30, fore_arm_back=50, thigh_back=-10, shin_back=-60)
    a["Atk_Combo_1"] = build(0.45, [(0, tuck), (0.14, side_kick), (0.26, side_kick), (0.45, g)], hits=[0.14])
    raised = pose(upper_arm_front=170, fore_arm_front=10, upper_arm_back=165, fore_arm_back=15, chest=10,
                  thigh_front=50, shin_front=-60, thigh_back=10, shin_back=-50)
    hammer = pose(upper_arm_front=60, fore_arm_front=-10, upper_arm_back=58, fore_arm_back=-8, chest=-30,
                  head=-10, hip_xy=(4, -4), thigh_front=30, shin_front=-40, thigh_back=-10, shin_back=-30)
    a["Atk_Combo_4"] = build(0.45, [(0, raised), (0.16, hammer), (0.28, hammer), (0.45, g)], hits=[0.16])
    wound = pose(chest=15, upper_arm_front=-30, fore_arm_front=90)
    backfist = pose(upper_arm_front=95, fore_arm_front=25, chest=-15, root=-6, hand_front_scale=1.2, hip_xy=(6, -6))
    a["Atk_Combo_5"] = build(0.45, [(0, wound), (0.13, backfist), (0.25, backfist), (0.45, g)], hits=[0.13],
                             spark=(0.13, 0.22))
    # A knee strike no state plays yet: no "Hit", so nothing maps it to a hit.
    knee = pose(thigh_front=110, shin_front=-130, upper_arm_front=60, fore_arm_front=60, chest=-10, hip_xy=(8, 4))
    a["Atk_Combo_6"] = build(0.4, [(0, g), (0.14, knee), (0.24, knee), (0.4, g)])

    # ---- the strong attack: a shoulder-first dash, then a full-body straight on contact
    charge_in = pose(chest=-35, head=20, upper_arm_front=70, fore_arm_front=80, upper_arm_back=-40, fore_arm_back=60,
                     thigh_front=-10, shin_front=-30, thigh_back=-40, shin_back=-40, hip_xy=(10, -2))
    a["Atk_Strong_Dash"] = build(0.6, [(0, g), (0.08, charge_in), (0.6, charge_in)], hits=[0.08])
    big_load = pose(chest=18, upper_arm_front=-30, fore_arm_front=100, upper_arm_back=60, fore_arm_back=80,
                    hip_xy=(-8, -8))
    big_punch = pose(upper_arm_front=92, fore_arm_front=0, chest=-24, hip_xy=(16, -10), thigh_back=-35, shin_back=0,
                     thigh_front=30, shin_front=-30, hand_front_scale=1.5, upper_arm_back=20, fore_arm_back=130)
    a["Atk_Strong_1"] = build(0.65, [(0, big_load), (0.18, big_punch), (0.4, big_punch), (0.65, g)], hits=[0.18],
                              spark=(0.18, 0.34))

    # ---- KI blasts: an open palm thrust, back hand then front hand
    back_draw = pose(upper_arm_back=-10, fore_arm_back=100)
    back_palm = pose(upper_arm_back=90, fore_arm_back=-5, hand_back_scale=1.3, chest=-14, hip_xy=(4, -6),
                     upper_arm_front=30, fore_arm_front=120)
    a["Normal_Skill_0"] = build(0.5, [(0, g), (0.08, back_draw), (0.16, back_palm), (0.35, back_palm), (0.5, g)])
    front_draw = pose(upper_arm_front=-10, fore_arm_front=100)
    front_palm = pose(upper_arm_front=90, fore_arm_front=-5, hand_front_scale=1.3, chest=-14, hip_xy=(4, -6))
    a["Normal_Skill_1"] = build(0.5, [(0, g), (0.08, front_draw), (0.16, front_palm), (0.35, front_palm), (0.5, g)],
                                spark=(0.16, 0.3))

    # ---- the beam: both hands cupped at the back hip, then thrust out together
    cup = pose(upper_arm_front=-40, fore_arm_front=80, upper_arm_back=-50, fore_arm_back=90, chest=14, hip_xy=(-6, -12),
               thigh_front=34, shin_front=-40, thigh_back=-22, shin_back=-20)
    release = pose(upper_arm_front=90, fore_arm_front=-5, upper_arm_back=88, fore_arm_back=-3, chest=-10,
                   hip_xy=(6, -10), thigh_back=-30, shin_back=0, thigh_front=30, shin_front=-30,
                   hand_front_scale=1.2, hand_back_scale=1.2)
    a["Skill_Ultimate_1"] = build(2.0, [(0, g), (0.2, cup), (1.0, cup), (1.1, release), (2.0, release)],
                                  spark=(1.1, 2.0))

    # ---- guarding
    # The counter's lunge: front palm out low, back hand cocked at the hip.
    brace = pose(upper_arm_front=80, fore_arm_front=30, upper_arm_back=-20, fore_arm_back=100, chest=-18,
                 hip_xy=(10, -6), thigh_back=-30, hand_front_scale=1.2)
    a["Counter_prepare"] = build(0.45, [(0, g), (0.08, brace), (0.45, brace)], hits=[0.08])
    shove = pose(upper_arm_front=92, fore_arm_front=0, upper_arm_back=86, fore_arm_back=4, hand_front_scale=1.3,
                 hand_back_scale=1.3, chest=-16, hip_xy=(10, -6), thigh_back=-30)
    a["Push"] = build(0.5, [(0, brace), (0.1, shove), (0.3, shove), (0.5, g)])
    # Both forearms upright in front of the face.
    cover = pose(upper_arm_front=72, fore_arm_front=108, upper_arm_back=64, fore_arm_back=116, chest=8, head=-10,
                 hip_xy=(-4, -10), thigh_front=26, shin_front=-32)
    a["Block"] = build(0.15, [(0, g), (0.1, cover), (0.15, cover)])

    # ---- taking hits
    snap_back = pose(chest=28, head=20, upper_arm_front=12, fore_arm_front=30, upper_arm_back=-10, fore_arm_back=24,
                     hip_xy=(-10, -4), thigh_front=30, shin_front=-20)
    a["Hit_Normal_1"] = build(0.45, [(0, g), (0.06, snap_back), (0.3, snap_back), (0.45, g)])
    doubled = pose(chest=-30, head=-25, hip_xy=(0, -16), upper_arm_front=20, fore_arm_front=20, upper_arm_back=15,
                   fore_arm_back=30, thigh_front=30, shin_front=-40, thigh_back=-10, shin_back=-40)
    a["Hit_Normal_0"] = build(0.45, [(0, g), (0.06, doubled), (0.3, doubled), (0.45, g)])
    # The hip turns, not the root, so the feet stay where they were as the body falls.
    falling = pose(hip=55, hip_xy=(-12, -46), chest=20, head=15, upper_arm_front=100, fore_arm_front=30,
                   upper_arm_back=120, fore_arm_back=20, thigh_front=30, shin_front=-30, thigh_back=10, shin_back=-20)
    lying = pose(hip=90, hip_xy=(-16, -80), chest=0, head=6, upper_arm_front=10, fore_arm_front=10,
                 upper_arm_back=20, fore_arm_back=6, thigh_front=4, shin_front=0, thigh_back=-4, shin_back=0,
                 foot_front=-60, foot_back=-60)
    a["Hit_die"] = build(0.7, [(0, snap_back), (0.3, falling), (0.5, lying), (0.7, lying)], eyes_shut=0.5)

    # ---- powering up, charging, posing
    flex = pose(upper_arm_front=-20, fore_arm_front=10, upper_arm_back=20, fore_arm_back=-10, chest=10, head=25,
                hip_xy=(0, -14), thigh_front=25, shin_front=-10, thigh_back=-25, shin_back=10,
                hand_front_scale=1.2, hand_back_scale=1.2)
    a["Tranform_1_1"] = build(1.2, [(0, g), (0.15, flex), (1.2, flex)])
    victory = pose(upper_arm_front=175, fore_arm_front=-5, upper_arm_back=20, fore_arm_back=150, chest=4, head=8,
                   thigh_front=10, shin_front=-4, thigh_back=-10, shin_back=2, hip_xy=(0, -2), hand_front_scale=1.1)
    a["Tranform_2_2"] = build(1.0, [(0, g), (0.25, victory), (1.0, victory)])
    charge = pose(upper_arm_front=10, fore_arm_front=70, upper_arm_back=-15, fore_arm_back=80, chest=-6, head=-6,
                  hip_xy=(0, -12), thigh_front=30, shin_front=-30, thigh_back=-20, shin_back=-10)
    tremble = [(0, g), (0.2, charge)]
    for i, t in enumerate((0.3, 0.4, 0.5, 0.6, 0.7, 0.8)):
        tremble.append((t, pose(**{**{k: v for k, v in charge.items() if "@" not in k and "%" not in k},
                                   "hip_xy": (1.5 if i % 2 == 0 else -1.5, -12)})))
    a["buff_power_2_1_2"] = build(0.8, tremble)
    return a
