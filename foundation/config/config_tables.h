#pragma once
// The five configuration tables, each a BNDataTable of its record.

#include <vector>

#include "foundation/config/bn_data_table.h"
#include "foundation/config/config_ai_record.h"
#include "foundation/config/config_battle_map_record.h"
#include "foundation/config/config_daily_mission_record.h"
#include "foundation/config/config_fighter_record.h"
#include "foundation/config/config_game_mode_record.h"

namespace fighter {

class ConfigBattleMap : public BNDataTable<ConfigBattleMapRecord> {};
class ConfigFighter : public BNDataTable<ConfigFighterRecord> {};
class ConfigGameMode : public BNDataTable<ConfigGameModeRecord> {};
class ConfigDailyMission : public BNDataTable<ConfigDailyMissionRecord> {};

class ConfigAI : public BNDataTable<ConfigAIRecord> {
 public:
  /// A new list of every row whose `diffcult` equals `difficult`, in table order; empty when none.
  [[nodiscard]] std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const {
    std::vector<const ConfigAIRecord*> rows;
    for (const auto& record : records) {
      if (record.diffcult == difficult) rows.push_back(&record);
    }
    return rows;
  }
};

}  // namespace fighter
