/*
 * Maps what a fighter is doing to the name of the skeleton animation that shows it, and lists the
 * distinct names a skeleton must hold. SkeletonAnimator works by this text: Play skips a name that
 * is already current, and HitIndexForAnimation picks the hit from it. Constants that share a text
 * are therefore one animation to it, and a renamed text must change here, in kFighterAnimations
 * and in the hit table together.
 */
#pragma once
// The animation names every fighter skeleton must hold, by what the fight
// code uses them for. Several uses share one animation.

#include <array>
#include <string_view>

namespace fighter {

struct AnimationIndex {
  // Going from one use of this text to another, say INTRO to PREPARE, does not restart the
  // animation, because Play sees the same name.
  static constexpr std::string_view WIN = "Tranform_2_2";
  static constexpr std::string_view INTRO = "Tranform_2_2";
  // Play loops whatever has this text, through LOOPING, so another constant given the same text
  // would loop as well.
  static constexpr std::string_view IDLE = "idle_3_1";
  static constexpr std::string_view PREPARE = "Tranform_2_2";
  static constexpr std::string_view SHOW_UP = "Tranform_2_2";
  static constexpr std::string_view BLOCK = "Block";
  // The hit table has no entry for this text but has one for COUNTER_PREPARE, so COUNTER_ATK is
  // selected by a "Hit" event in the prepare animation.
  static constexpr std::string_view COUNTER = "Push";
  static constexpr std::string_view COUNTER_PREPARE = "Counter_prepare";
  static constexpr std::string_view CHARGE = "buff_power_2_1_2";
  static constexpr std::string_view TRANSFORM = "Tranform_1_1";
  static constexpr std::string_view MOVE_UP = "Move_Up";
  static constexpr std::string_view MOVE_DOWN = "Move_Down";
  static constexpr std::string_view MOVE_FORWARD = "Move_Forward";
  static constexpr std::string_view MOVE_BACK = "Move_Back";
  static constexpr std::string_view JUMP_UP = "Jump_Up_1_1";
  static constexpr std::string_view JUMP_DOWN = "Jump_Down_1_1";
  static constexpr std::string_view ATK_COMBO_0 = "Atk_Combo_0";
  // Constant and text numbers do not match: this step plays "Atk_Combo_7", while "Atk_Combo_1" is
  // a teleport attack below and selects DASH_ATK instead of a combo hit.
  static constexpr std::string_view ATK_COMBO_1 = "Atk_Combo_7";
  static constexpr std::string_view ATK_COMBO_2 = "Atk_Combo_2";
  static constexpr std::string_view ATK_COMBO_3 = "Atk_Combo_3";
  static constexpr std::string_view SUPER_ATK = "Atk_Strong_1";
  static constexpr std::string_view SUPER_ATK_DASH = "Atk_Strong_Dash";
  static constexpr std::string_view NORMAL_SKILL_0 = "Normal_Skill_0";
  static constexpr std::string_view NORMAL_SKILL_1 = "Normal_Skill_1";
  static constexpr std::string_view ULTIMATE_SKILL = "Skill_Ultimate_1";
  static constexpr std::string_view HIT_NORMAL_0 = "Hit_Normal_0";
  static constexpr std::string_view HIT_NORMAL_1 = "Hit_Normal_1";
  static constexpr std::string_view HIT_HARD = "Hit_Normal_1";
  static constexpr std::string_view DEAD = "Hit_die";
  static constexpr std::string_view FALL = "Hit_die";
  static constexpr std::string_view TELEPORT = "Teleport";
  static constexpr std::string_view TELEPORT_ATK_UP = "Atk_Combo_1";
  static constexpr std::string_view TELEPORT_ATK_DOWN = "Atk_Combo_4";
  static constexpr std::string_view TELEPORT_ATK_FORWARD = "Atk_Combo_1";
  static constexpr std::string_view TELEPORT_ATK_BACK = "Atk_Combo_5";

  /// The one animation that loops; every other plays once and holds its last pose.
  static constexpr std::string_view LOOPING = IDLE;
};

/// Every distinct animation a fighter skeleton must hold: the table above and
/// the combo animations the states name directly ("Atk_Combo_0" to "_7").
inline constexpr std::array<std::string_view, 30> kFighterAnimations = {
    "idle_3_1",        "Tranform_1_1",     "Tranform_2_2", "buff_power_2_1_2", "Block",           "Push",
    "Counter_prepare", "Move_Up",          "Move_Down",    "Move_Forward",     "Move_Back",       "Jump_Up_1_1",
    "Jump_Down_1_1",   "Atk_Combo_0",      "Atk_Combo_1",  "Atk_Combo_2",      "Atk_Combo_3",     "Atk_Combo_4",
    "Atk_Combo_5",     "Atk_Combo_6",      "Atk_Combo_7",  "Atk_Strong_1",     "Atk_Strong_Dash", "Normal_Skill_0",
    "Normal_Skill_1",  "Skill_Ultimate_1", "Hit_Normal_0", "Hit_Normal_1",     "Hit_die",         "Teleport",
};

}  // namespace fighter
