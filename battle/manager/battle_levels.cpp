/*
 * Loads a fighter's level records and raises their HP for the side that the difficulty favours.
 * The scaling works in place on records that this call owns.
 */
#include "battle/manager/battle_levels.h"

#include "battle/data/character_info_loader.h"
#include "foundation/config/config_fighter_record.h"

namespace fighter {

float HpFactor(BattleSide side, GameDifficult difficulty) {
  // Each side has one boosted difficulty: on HELL the computer gets 1.2 and the player 1.
  const GameDifficult boosted = side == BattleSide::Player ? GameDifficult::EASY : GameDifficult::HELL;
  return difficulty == boosted ? 1.2f : 1.0f;
}

void ScaleLevelHp(std::vector<CharacterInfo>& levels, BattleSide side, GameDifficult difficulty) {
  const float factor = HpFactor(side, difficulty);
  // An exact comparison works here, because HpFactor returns the literal 1.0f.
  if (factor == 1.0f) return;
  // The cast drops the fraction: 1001 becomes 1201.2 and is stored as 1201. A second pass would
  // multiply again.
  for (CharacterInfo& level : levels) level.maxHP = static_cast<int>(static_cast<float>(level.maxHP) * factor);
}

engine::Result<std::vector<CharacterInfo>> LoadBattleLevels(const ConfigFighterRecord& row, BattleSide side,
                                                            GameDifficult difficulty) {
  auto levels = LoadFighterLevels(row);
  if (!levels) return levels;
  std::vector<CharacterInfo> scaled = std::move(levels).value();
  ScaleLevelHp(scaled, side, difficulty);
  return engine::Result<std::vector<CharacterInfo>>::Ok(std::move(scaled));
}

}  // namespace fighter
