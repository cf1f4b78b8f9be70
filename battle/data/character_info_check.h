#pragma once
// The rules a CharacterInfo must keep for the fight code to use it: run by
// the loader on every file, and by the content test over every shipped file.

#include <optional>
#include <string>

#include "battle/data/character_info.h"

namespace fighter {

/// The sound indexes the fight code plays by name, whatever the records say.
inline constexpr SoundIndex kSoundsPlayedByName[] = {
    SoundIndex::TELEPORT,  SoundIndex::KI_CHARGE_START, SoundIndex::KI_CHARGE_LOOP,     SoundIndex::JUMP,
    SoundIndex::HIT_3,     SoundIndex::NORMAL_SKILL,    SoundIndex::FINAL_SKILL_CHARGE, SoundIndex::FINAL_SKILL_LAUNCH,
    SoundIndex::TRANSFORM, SoundIndex::COUNTER,         SoundIndex::GROUND_SMASH,
};

/// The first broken rule as "<field path>: <what is wrong>" ("/atkData: 3 entries, exactly 4
/// required"); nullopt when `info` keeps every rule.
[[nodiscard]] std::optional<std::string> FindCharacterInfoFault(const CharacterInfo& info);

}  // namespace fighter
