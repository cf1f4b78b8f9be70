#pragma once
// Everything that makes one fighter at one power level differ from another:
// hit points, KI, speeds, colours, the state records, the hits it deals and
// its sound bank. One file per fighter per level, "CharacterInfo/<name>",
// read by character_info_loader.h; a plain value, so every load is a fresh
// copy that a fight may change (the easy-difficulty HP raise) without
// touching any other fight or the other side.
//
//   Result<std::vector<CharacterInfo>> levels = LoadFighterLevels(record);   // lowest level first
//   const HitData* hit = levels.value()[0].FindHitData(HitDataIndexName::ATK_COMBO_1);

#include <string>
#include <vector>

#include "battle/data/hit_data.h"
#include "battle/data/state_data.h"
#include "engine/core/math.h"
#include "foundation/audio/sound_data.h"

namespace fighter {

struct CharacterInfo {
  std::string fighterName;         ///< display name; the player's object is "Player_" + it
  std::string animatorController;  ///< skin of the fighter's skeleton at this level
  int maxHP = 0;                   ///< before any boost
  int def = 0;                     ///< copied into the fighter; no damage rule reads it
  float maxKI = 0.0f;
  engine::Vector2 moveSpd;   ///< free-flight speed, units/s (x horizontal, y vertical)
  engine::Color kiColor;     ///< charging and transform aura
  engine::Color ghostColor;  ///< after-image trail
  NormalMoveData normalMoveData;
  UltimateMoveData ultimateMoveData;
  SuperMoveData superMoveData;
  ChargeEnergyData chargeEnergyData;
  std::vector<AtkStateData> atkData;  ///< exactly four: one per combo step
  CounterStateData counterStateData;
  DashStateData dashStateData;
  std::vector<HitData> hitDataList;
  std::vector<SoundData> soundData;  ///< the sound bank, looked up by SoundIndex

  /// The first hit of hitDataList with this index, in list order; nullptr when none.
  [[nodiscard]] const HitData* FindHitData(HitDataIndexName index) const;
};

}  // namespace fighter
