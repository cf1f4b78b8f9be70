#pragma once
// The index enumerations that name every menu sound, music and fighter sound,
// with their names as they appear in the data tables.

#include <optional>
#include <string_view>

namespace fighter {

enum class MenuSoundIndex { None = -1, BACK = 0, FIGHT = 1, READY = 2, KO = 3, CLICK = 4, CHOOSE = 5 };

enum class MusicIndex { None = -1, MAIN = 0, ARCADE = 1, VERUS = 2, PREPARE = 3, BATTLE = 4 };

enum class SoundIndex {
  None = 0,
  TELEPORT = 1,
  KI_CHARGE_START = 2,
  KI_CHARGE_LOOP = 3,
  JUMP = 4,
  ATK_1 = 5,
  ATK_2 = 6,
  ATK_3 = 7,
  HIT_1 = 8,
  HIT_2 = 9,
  HIT_3 = 10,
  HIT_4 = 11,
  HIT_5 = 12,
  NORMAL_SKILL = 13,
  FINAL_SKILL_CHARGE = 14,
  FINAL_SKILL_LAUNCH = 15,
  TRANSFORM = 16,
  COUNTER = 17,
  GROUND_SMASH = 18,
};

/// The member's name ("CLICK"); "None" for values outside the enumeration too.
[[nodiscard]] std::string_view ToString(MenuSoundIndex index);
[[nodiscard]] std::string_view ToString(MusicIndex index);
[[nodiscard]] std::string_view ToString(SoundIndex index);

/// The member with this exact name, or nullopt.
[[nodiscard]] std::optional<MenuSoundIndex> MenuSoundIndexFromName(std::string_view name);
[[nodiscard]] std::optional<MusicIndex> MusicIndexFromName(std::string_view name);
[[nodiscard]] std::optional<SoundIndex> SoundIndexFromName(std::string_view name);

/// The member with this value, or nullopt when no member has it.
[[nodiscard]] std::optional<MenuSoundIndex> MenuSoundIndexFromValue(int value);
[[nodiscard]] std::optional<MusicIndex> MusicIndexFromValue(int value);
[[nodiscard]] std::optional<SoundIndex> SoundIndexFromValue(int value);

}  // namespace fighter
