#pragma once
// A fighter's level records for one battle: read fresh from "CharacterInfo/"
// (battle/data/character_info_loader.h, which refuses empty and unsafe names)
// and given the difficulty's HP multiplier. Fresh copies every call, so a
// second battle never multiplies what the first one already did.
//
//   side      HP x1.2 (integer part) when the saved difficulty is
//   player    EASY
//   computer  HELL

#include <vector>

#include "battle/data/character_info.h"
#include "engine/core/result.h"
#include "foundation/match/game_mode.h"

namespace fighter {

struct ConfigFighterRecord;

enum class BattleSide { Player, Computer };

/// The HP multiplier of `side` at `difficulty`: 1.2 or 1.
[[nodiscard]] float HpFactor(BattleSide side, GameDifficult difficulty);

/// Applies HpFactor to every level's maxHP (integer part), once.
void ScaleLevelHp(std::vector<CharacterInfo>& levels, BattleSide side, GameDifficult difficulty);

/// Every level of `row`, scaled for `side`; refused (naming the fighter) when any level is refused.
[[nodiscard]] engine::Result<std::vector<CharacterInfo>> LoadBattleLevels(const ConfigFighterRecord& row,
                                                                          BattleSide side, GameDifficult difficulty);

}  // namespace fighter
