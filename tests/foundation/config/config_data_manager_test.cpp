/*
 * Runs the configuration loader against the shipped tables and against copies in which one table
 * is missing or damaged. The loader is a coroutine that fills the static table pointers of
 * ConfigDataManager in a fixed order and runs the callback once all five are in. At a table it
 * cannot use, it logs one report and then waits, frame after frame, until that pointer is set. The
 * last test checks the shipped content itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/config_table_check.h"
#include "tests/foundation/config/config_test_tables.h"

namespace fighter {
namespace {

using ConfigDataManagerLoad = testtables::TablesTest;

// Listed in the order in which the loader asks for them. The test of unusable tables relies on it
// to tell which pointers must be set and which must still be empty.
const char* const kTables[] = {"ConfigBattleMap", "ConfigFighter", "ConfigAI", "ConfigGameMode", "ConfigDailyMission"};

// A data folder holding copies of the shipped tables, some left out or replaced.
class CopiedTables {
 public:
  // Copies before moving the root, so the current root can be passed as `from`. The resource root
  // then points into root_, so this object has to stay alive while tables are being read.
  explicit CopiedTables(const std::filesystem::path& from) {
    std::filesystem::create_directories(root_.path() / "DataTable");
    for (const char* name : kTables) Copy(from, name);
    engine::Resources::SetRoot(root_.path());
  }
  void Remove(const std::string& name) { std::filesystem::remove(File(name)); }
  // The temporary stream truncates the old file and closes at the end of the statement, so the new
  // text is on disk before the loader runs.
  void Replace(const std::string& name, const std::string& text) { std::ofstream(File(name)) << text; }

 private:
  std::filesystem::path File(const std::string& name) const { return root_.path() / "DataTable" / (name + ".json"); }
  void Copy(const std::filesystem::path& from, const std::string& name) {
    std::filesystem::copy_file(from / "DataTable" / (name + ".json"), File(name));
  }
  testsupport::TempFolder root_;
};

TEST_F(ConfigDataManagerLoad, AllTablesLoadAndTheCallbackRunsInTheFirstStep) {
  int calls = 0;
  ConfigDataManager& manager = ConfigDataManager::I();
  auto routine = manager.StartCoroutine(manager.ProgressLoadConfig([&] { ++calls; }));
  // No frame has run yet: all five tables load and the callback runs inside StartCoroutine itself.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ConfigDataManager::configBattleMap && ConfigDataManager::configFighter && ConfigDataManager::configAI &&
              ConfigDataManager::configGameMode && ConfigDataManager::configDailyMission);
  EXPECT_TRUE(routine.IsRunning());  // waits one frame after the callback
  RunFrames(1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(calls, 1);
}

TEST_F(ConfigDataManagerLoad, InitStartsTheLoaderOnTheManager) {
  bool done = false;
  ConfigDataManager::I().Init([&] { done = true; });
  EXPECT_TRUE(done);
  ASSERT_TRUE(ConfigDataManager::configGameMode);
  EXPECT_EQ(ConfigDataManager::configGameMode->GetRecord(6)->id, 6);
}

TEST_F(ConfigDataManagerLoad, AnUnusableTableIsReportedOnceAndWaitedForInOrder) {
  struct Case {
    const char* table;
    std::string text;  // empty: the file is removed
    std::string report;
  };
  // The first two cases cannot be read at all; the others parse but lack rows the game needs. The
  // lone AI row has difficulty 0, so the report names 1 as the first one without rows. The member
  // is spelled "diffcult", like the field of the record.
  const std::vector<Case> cases = {
      {"ConfigAI", "", "DataTable/ConfigAI.json"},
      {"ConfigBattleMap", "not json", "DataTable/ConfigBattleMap.json"},
      {"ConfigAI", R"({"primaryKeyName": "id", "records": [{"id": 1, "diffcult": 0}]})",
       "difficulty MEDIUM (1) has no AI rows"},
      {"ConfigGameMode", R"({"primaryKeyName": "id", "records": []})", "no row for id 0 (ARCADE, EASY)"},
      {"ConfigFighter", R"({"primaryKeyName": "name", "records": [{"name": "ONLY"}]})", "1 playable fighter(s)"},
  };
  // Taken once before the loop, because each CopiedTables moves the root; read inside the loop, it
  // would name the folder of the previous case.
  const auto shipped = engine::Resources::Root();
  for (const auto& c : cases) {
    // The table pointers are static, so those filled by the previous case would otherwise look
    // loaded in this one.
    testtables::ClearTables();
    CopiedTables data(shipped);
    if (c.text.empty()) {
      data.Remove(c.table);
    } else {
      data.Replace(c.table, c.text);
    }
    const auto before = logLines().size();
    int calls = 0;
    ConfigDataManager& manager = ConfigDataManager::I();
    manager.StartCoroutine(manager.ProgressLoadConfig([&] { ++calls; }));
    // Ten frames of waiting, so a report repeated on each frame would be counted well above one.
    RunFrames(10);
    EXPECT_EQ(calls, 0) << c.table;
    int reports = 0;
    // Counts only lines added by this case. For an unreadable file the report ends in ".json", and
    // the separate "waits for" line must not contain that path or the count would be 2.
    for (std::size_t i = before; i < logLines().size(); ++i)
      reports += logLines()[i].find(c.report) != std::string::npos;
    EXPECT_EQ(reports, 1) << c.table << ": " << c.report;
    EXPECT_TRUE(LogContains(std::string("Configuration loading waits for DataTable/") + c.table));

    // The tables before the bad one are in, the ones after it are not asked for yet.
    const std::string bad = c.table;
    bool passed = false;
    for (const char* name : kTables) {
      const bool loaded = name == std::string("ConfigBattleMap")  ? !!ConfigDataManager::configBattleMap
                          : name == std::string("ConfigFighter")  ? !!ConfigDataManager::configFighter
                          : name == std::string("ConfigAI")       ? !!ConfigDataManager::configAI
                          : name == std::string("ConfigGameMode") ? !!ConfigDataManager::configGameMode
                                                                  : !!ConfigDataManager::configDailyMission;
      // Set before the comparison, so the bad table itself is expected to be empty. With ConfigAI
      // bad, the battle map and the fighters are loaded, while the AI, game mode and daily mission
      // tables are not.
      if (name == bad) passed = true;
      EXPECT_EQ(loaded, !passed) << c.table << " then " << name;
    }
    // The loader still waits on the shared manager and its callback refers to the local `calls`,
    // so it has to stop before this pass ends.
    manager.StopAllCoroutines();
  }
}

TEST_F(ConfigDataManagerLoad, AWaitingLoaderGoesOnWhenTheTableTurnsUp) {
  CopiedTables data(engine::Resources::Root());
  data.Remove("ConfigAI");
  int calls = 0;
  ConfigDataManager& manager = ConfigDataManager::I();
  manager.StartCoroutine(manager.ProgressLoadConfig([&] { ++calls; }));
  RunFrames(3);
  ASSERT_EQ(calls, 0);
  // Sets the pointer, not the file: the waiting loader watches the pointer and does not read the
  // file again.
  ConfigDataManager::configAI = testtables::AIRows({{1, 0}, {2, 1}, {3, 2}, {4, 3}});
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ConfigDataManager::configDailyMission);
  EXPECT_EQ(CountLog("DataTable/ConfigAI.json"), 1);  // reported once, not every frame
}

// The shipped content: enough to play every mode, fighter and stage.
TEST_F(ConfigDataManagerLoad, ShippedTablesLoadWithoutAnyReport) {
  ConfigDataManager::I().Init(nullptr);
  // This also rules out a waiting loader, because its message begins with "Configuration".
  EXPECT_EQ(CountLog("Config"), 0);

  const auto& fighters = *ConfigDataManager::configFighter;
  ASSERT_GE(fighters.count(), 10);
  EXPECT_GE(CountPlayableFighters(fighters), 7);  // six opponents besides any one choice
  EXPECT_EQ(fighters.records[0].price_type, CurrencyType::RUMAE);
  EXPECT_EQ(fighters.records[0].unlock_price, 0);
  std::set<CurrencyType> kinds;
  bool comingSoonSeen = false;
  for (const auto& r : fighters.records) {
    kinds.insert(r.price_type);
    if (r.price_type == CurrencyType::COMMING_SOON) comingSoonSeen = true;
    // Once a coming-soon row has appeared, each later row must be one too, which keeps these
    // fighters together at the end of the table.
    EXPECT_TRUE(!comingSoonSeen || r.price_type == CurrencyType::COMMING_SOON) << r.name << " after a coming-soon row";
    const auto levels = r.GetLevelData();
    EXPECT_TRUE(!levels.empty() && levels.size() <= 3) << r.name;
    EXPECT_FALSE(r.skin_name.empty() || r.image.empty()) << r.name;
  }
  EXPECT_EQ(kinds.size(), 6u);  // every way of getting a fighter
  for (const char* name : {"KORVASH", "VANTOR 17", "KORVASH GOLD", "BLUE TALMEK"}) {
    ASSERT_NE(fighters.GetRecord(name), nullptr) << name;
    EXPECT_EQ(fighters.GetRecord(name)->price_type, CurrencyType::DIRECT_ADS) << name;
  }
  ASSERT_NE(fighters.GetRecord("Boss15"), nullptr);
  EXPECT_EQ(fighters.GetRecord("Boss15")->price_type, CurrencyType::NOEL_GIFT);

  const auto& stages = *ConfigDataManager::configBattleMap;
  EXPECT_GE(stages.count(), 3);
  bool jungle = false;
  for (const auto& r : stages.records) jungle = jungle || r.name == "jungle";
  EXPECT_TRUE(jungle);

  // An id is 4 * difficulty + mode: id 6 is difficulty 1 and mode 2, and ids 3, 7, 11 and 15 are
  // the training rows.
  for (int id = 0; id < 16; ++id) {
    const auto* mode = ConfigDataManager::configGameMode->GetRecord(id);
    ASSERT_NE(mode, nullptr) << id;
    EXPECT_FALSE(mode->rule.empty()) << id;
    EXPECT_EQ(mode->difficult, id / 4);
    EXPECT_EQ(mode->reward > 0, id % 4 != 3) << id;  // training pays nothing
  }
  for (int id = 1; id <= 5; ++id) EXPECT_NE(ConfigDataManager::configDailyMission->GetRecord(id), nullptr) << id;
}

}  // namespace
}  // namespace fighter
