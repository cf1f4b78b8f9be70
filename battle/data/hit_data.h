#pragma once
// One hit a fighter can deal, and the enumerations that say which move it
// belongs to and how the victim reacts. Values are part of the data format:
// CharacterInfo files may give any of these by name or by number.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/audio/audio_index.h"

namespace fighter {

/// How the victim reacts.
enum class HitType {
  Normal = 0,  ///< blocked, countered, else HitNormal
  Hard = 1,    ///< blocked, countered, else HitHard (thrown)
  Broken = 2,  ///< never blocked or countered; HitNormal
};

/// Which animation a victim in HitNormal plays; None also means no shake, no vibration.
enum class HitDirection {
  Horizontal = 0,  ///< "Hit_Normal_1"
  Vertical = 1,    ///< "Hit_Normal_0"
  None = 2,
};

/// The keys of a fighter's hit list: which move deals the hit.
enum class HitDataIndexName {
  NONE = 0,
  ATK_COMBO_1 = 1,
  ATK_COMBO_2 = 2,
  ATK_COMBO_3 = 3,
  ATK_COMBO_4 = 4,
  NORMAL_MOVE = 5,
  ULTIMATE_MOVE_0 = 6,
  SUPER_ATK_1 = 7,
  SUPER_ATK_2 = 8,  ///< reserved: no move deals it
  SUPER_ATK_PUSH = 9,
  DASH_ATK = 10,
  COUNTER = 11,
  COUNTER_ATK = 12,
  ULTIMATE_MOVE_1 = 13,
  ULTIMATE_MOVE_LOSE = 14,
};

struct HitData {
  HitDataIndexName index = HitDataIndexName::NONE;
  HitType hitType = HitType::Normal;
  HitDirection hitDirection = HitDirection::Horizontal;
  int dame = 0;                            ///< damage in hit points
  std::string hitFx;                       ///< effect template path; empty = no spark
  SoundIndex hitSound = SoundIndex::None;  ///< played by the attacker when it lands
  float pushForce = 0.0f;                  ///< initial knock-back speed, units/s
  float friction = 0.0f;                   ///< per frame: speed -= friction * speed * dt
  float stunTime = 0.0f;                   ///< seconds until the victim's hit state ends
  float moveTime = 0.0f;                   ///< seconds the knock-back moves the victim
  bool canCounter = false;
  bool canBreakBlock = false;
};

/// Every move's hit a fighter must carry: the fight code looks each of these up.
inline constexpr HitDataIndexName kRequiredHits[] = {
    HitDataIndexName::ATK_COMBO_1,     HitDataIndexName::ATK_COMBO_2,        HitDataIndexName::ATK_COMBO_3,
    HitDataIndexName::ATK_COMBO_4,     HitDataIndexName::NORMAL_MOVE,        HitDataIndexName::ULTIMATE_MOVE_0,
    HitDataIndexName::ULTIMATE_MOVE_1, HitDataIndexName::ULTIMATE_MOVE_LOSE, HitDataIndexName::SUPER_ATK_1,
    HitDataIndexName::SUPER_ATK_PUSH,  HitDataIndexName::DASH_ATK,           HitDataIndexName::COUNTER,
    HitDataIndexName::COUNTER_ATK,
};

/// The member's name ("ATK_COMBO_1"); "?" for a value outside the enumeration.
[[nodiscard]] std::string_view ToString(HitDataIndexName index);
[[nodiscard]] std::string_view ToString(HitType type);
[[nodiscard]] std::string_view ToString(HitDirection direction);

/// The member with this exact name or value, or nullopt.
[[nodiscard]] std::optional<HitDataIndexName> HitDataIndexNameFromName(std::string_view name);
[[nodiscard]] std::optional<HitDataIndexName> HitDataIndexNameFromValue(int value);
[[nodiscard]] std::optional<HitType> HitTypeFromName(std::string_view name);
[[nodiscard]] std::optional<HitType> HitTypeFromValue(int value);
[[nodiscard]] std::optional<HitDirection> HitDirectionFromName(std::string_view name);
[[nodiscard]] std::optional<HitDirection> HitDirectionFromValue(int value);

}  // namespace fighter
