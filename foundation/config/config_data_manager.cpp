/*
 * Brings the tables in one after another inside a coroutine and publishes each in its static field
 * only after its check has passed. A table that fails leaves its field empty, which holds back the
 * later tables and the callback.
 */
#include "foundation/config/config_data_manager.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/config/config_table_check.h"
#include "foundation/config/table_loader.h"

namespace fighter {
namespace {

// Loads and checks one table; none (logged once) when it cannot be used.
template <class Table>
std::shared_ptr<Table> LoadChecked(std::string_view path, bool (*check)(const Table&, std::string_view)) {
  auto table = LoadTable<Table>(path);
  // The check needs a real table, so it is skipped when loading gave none. Both failures end with
  // an empty pointer and share the message below.
  if (table && !check(*table, path)) table.reset();
  if (!table) {
    engine::Log::Error("Configuration loading waits for " + std::string(path) +
                       "; start-up stays on the boot screen until it is usable");
  }
  return table;
}

}  // namespace

// The callback is taken by value so that it lives in the coroutine frame across the waits.
engine::Routine ConfigDataManager::ProgressLoadConfig(engine::Action<> callback) {
  configBattleMap = LoadChecked<ConfigBattleMap>(kBattleMapPath, CheckBattleMapTable);
  while (!configBattleMap) co_await engine::NextFrame();
  configFighter = LoadChecked<ConfigFighter>(kFighterPath, CheckFighterTable);
  while (!configFighter) co_await engine::NextFrame();
  configAI = LoadChecked<ConfigAI>(kAIPath, CheckAITable);
  while (!configAI) co_await engine::NextFrame();
  configGameMode = LoadChecked<ConfigGameMode>(kGameModePath, CheckGameModeTable);
  while (!configGameMode) co_await engine::NextFrame();
  configDailyMission = LoadChecked<ConfigDailyMission>(kDailyMissionPath, CheckDailyMissionTable);
  while (!configDailyMission) co_await engine::NextFrame();
  // All five fields are filled by now, so the callback may read any table.
  engine::SafeInvoke(callback);
  co_await engine::NextFrame();
}

void ConfigDataManager::Init(engine::Action<> callback) {
  StartCoroutine(ProgressLoadConfig(std::move(callback)), "ProgressLoadConfig");
}

}  // namespace fighter
