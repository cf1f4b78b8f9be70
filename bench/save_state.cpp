// Save and load of a full player record: every fighter unlocked, every daily
// mission present, all counters and dates set.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/game_save_json.h"
#include "foundation/time/date_time_helper.h"
#include "game/engine_factory.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::DataManager;

// Sets up the state the benchmarks here share: an engine on a temporary folder and a DataManager
// whose saveData is filled and already saved. The folder is declared before the engine, so it is
// removed after it.
struct FullRecord {
  FullRecord() {
    engine::Log::SetEcho(false);
    engine::EngineSettings settings;
    settings.persistentDataPath = folder.path();
    engine = fighter::MakeGameEngine(settings);
    fighters = fighter::LoadTable<fighter::ConfigFighter>(fighter::ConfigDataManager::kFighterPath);
    missions = fighter::LoadTable<fighter::ConfigDailyMission>(fighter::ConfigDataManager::kDailyMissionPath);
    fighter::ConfigDataManager::configFighter = fighters;
    DataManager& data = DataManager::I();
    data.LoadSaveGameData();
    auto& d = data.saveData;
    // Whatever the load left in the list goes first; push_back would otherwise add the fighters to
    // it, and the count would no longer match the table.
    d.unlockCharacter.clear();
    for (const auto& record : fighters->records) d.unlockCharacter.push_back(record.name);
    // Each mission stores its own target, and the flag is set for even ids: id 4 gets true, id 5
    // false, so both values occur in the saved text.
    for (const auto& record : missions->records) d.dailyTask.Set(record.id, {record.target, record.id % 2 == 0});
    d.set_ruma(123456);
    d.set_diamond(789);
    d.playedDay = 321;
    d.totalAdsWatched = 140;
    d.boostPower = d.boostHp = d.boostKi = 9;
    d.lastLogin = fighter::DateTimeHelper::GetTimeNow();
    // BM_LoadSaveGameDataFullRecord reads this save back on each pass; without it the filled
    // values would exist in memory alone.
    data.SaveGameData();
  }
  // Ends the engine while the tables are still held; by member order alone they would be released
  // before it.
  ~FullRecord() { engine.reset(); }

  testsupport::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<fighter::ConfigFighter> fighters;
  std::shared_ptr<fighter::ConfigDailyMission> missions;
};

void BM_SerializeFullRecord(benchmark::State& state) {
  FullRecord full;
  const auto& record = DataManager::I().saveData;
  size_t bytes = 0;
  for (auto _ : state) {
    // The string is built anew on each pass, so its allocation is part of the measured time.
    std::string text = fighter::SerializeGameSaveData(record);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeFullRecord);

// The whole SaveGameData: text, stored preference, and the flush to disk (temp, fsync, rename).
void BM_SaveGameDataFullRecord(benchmark::State& state) {
  FullRecord full;
  DataManager& data = DataManager::I();
  for (auto _ : state) data.SaveGameData();
}
BENCHMARK(BM_SaveGameDataFullRecord)->Unit(benchmark::kMicrosecond);

// LoadSaveGameData: parse, checked currency rewrite, migration.
void BM_LoadSaveGameDataFullRecord(benchmark::State& state) {
  FullRecord full;
  DataManager& data = DataManager::I();
  for (auto _ : state) {
    data.LoadSaveGameData();
    benchmark::DoNotOptimize(data.saveData.unlockCharacter.size());
  }
  // Read after the loop, so the counts describe the record as loaded back, not as filled in.
  state.counters["fighters"] = static_cast<double>(data.saveData.unlockCharacter.size());
  state.counters["missions"] = static_cast<double>(data.saveData.dailyTask.size());
}
BENCHMARK(BM_LoadSaveGameDataFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
