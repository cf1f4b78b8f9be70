#pragma once
// Small tables built in code for the configuration and match set-up tests,
// and a fixture that leaves the static tables and the data root as found.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "foundation/config/config_data_manager.h"
#include "tests/support/headless_engine.h"

namespace fighter::testtables {

inline std::shared_ptr<ConfigFighter> Fighters(const std::vector<CurrencyType>& types) {
  auto table = std::make_shared<ConfigFighter>();
  table->primaryKeyName = "name";
  for (std::size_t i = 0; i < types.size(); ++i) {
    ConfigFighterRecord r;
    r.name = "F" + std::to_string(i);
    r.skin_name = r.image = "f" + std::to_string(i);
    r.level_data = "f" + std::to_string(i) + "_lv1";
    r.price_type = types[i];
    table->records.push_back(r);
  }
  return table;
}

inline std::shared_ptr<ConfigFighter> PlayableFighters(int count) {
  return Fighters(std::vector<CurrencyType>(static_cast<std::size_t>(count), CurrencyType::RUMAE));
}

struct AIRow {
  int id;
  int diffcult;
};

inline std::shared_ptr<ConfigAI> AIRows(const std::vector<AIRow>& rows) {
  auto table = std::make_shared<ConfigAI>();
  table->primaryKeyName = "id";
  for (const auto& row : rows) {
    ConfigAIRecord r;
    r.id = row.id;
    r.diffcult = row.diffcult;
    table->records.push_back(r);
  }
  return table;
}

/// All sixteen rows, each paying `reward`; `skipId` leaves one key out.
inline std::shared_ptr<ConfigGameMode> GameModes(int reward, int skipId = -1) {
  auto table = std::make_shared<ConfigGameMode>();
  table->primaryKeyName = "id";
  for (int id = 0; id < 16; ++id) {
    if (id == skipId) continue;
    ConfigGameModeRecord r;
    r.id = id;
    r.reward = reward;
    r.difficult = id / 4;
    table->records.push_back(r);
  }
  return table;
}

inline std::shared_ptr<ConfigBattleMap> Stages(int count) {
  auto table = std::make_shared<ConfigBattleMap>();
  table->primaryKeyName = "id";
  for (int i = 0; i < count; ++i)
    table->records.push_back({i + 1, "stage" + std::to_string(i), "stage" + std::to_string(i)});
  return table;
}

inline void ClearTables() {
  ConfigDataManager::configBattleMap.reset();
  ConfigDataManager::configFighter.reset();
  ConfigDataManager::configAI.reset();
  ConfigDataManager::configGameMode.reset();
  ConfigDataManager::configDailyMission.reset();
}

/// Headless engine with empty static tables (the engine forgets them, and the data root, when it ends).
class TablesTest : public testsupport::HeadlessEngineTest {
 protected:
  TablesTest() { ClearTables(); }

  /// Number of log lines that contain `text`.
  [[nodiscard]] int CountLog(const std::string& text) const {
    int n = 0;
    for (const auto& line : logLines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
};

}  // namespace fighter::testtables
