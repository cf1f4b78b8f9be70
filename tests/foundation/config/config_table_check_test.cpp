/*
 * Feeds small tables built in code to the content checks and compares both the verdict and the
 * log. Each test starts from a table that passes silently, then spoils one thing at a time. Two
 * outcomes are kept apart: a fault that makes the table unusable, and one that is only reported
 * while the table stays in use. The shared Expect helper runs the check and looks only at the
 * lines that check added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/config/config_table_check.h"
#include "tests/foundation/config/config_test_tables.h"

namespace fighter {
namespace {

using ConfigTableCheck = testtables::TablesTest;
using CT = CurrencyType;

struct CheckCase {
  const char* what;
  // The expected return value. It may be true together with a report, which then acts as a
  // warning.
  bool usable;
  std::string report;  // a log line must contain it; empty: no line at all
};

template <class Table>
void Expect(const CheckCase& c, bool (*check)(const Table&, std::string_view), const Table& table,
            const std::vector<std::string>& log) {
  // `log` must be the live log and not a snapshot, since the check appends to it during this call
  // and only lines from `before` on are searched.
  const std::size_t before = log.size();
  EXPECT_EQ(check(table, "DataTable/Test"), c.usable) << c.what;
  bool reported = false;
  for (std::size_t i = before; i < log.size(); ++i) reported = reported || log[i].find(c.report) != std::string::npos;
  // An empty report is found in any string, so `reported` says nothing here; silence is proved by
  // the unchanged line count instead.
  if (c.report.empty()) {
    EXPECT_EQ(log.size(), before) << c.what << ": " << (log.size() > before ? log.back() : "");
  } else {
    EXPECT_TRUE(reported) << c.what;
  }
}

TEST_F(ConfigTableCheck, FighterTable) {
  auto emptyPiece = testtables::PlayableFighters(7);
  // The middle piece between the commas is empty. Rows and positions count from 0, hence "row 3"
  // and "position 1" in the report.
  emptyPiece->records[3].level_data = "f3_lv1,,f3_lv3";
  auto noLevel = testtables::PlayableFighters(7);
  noLevel->records[5].level_data = "";
  auto soonEmpty = testtables::PlayableFighters(7);
  soonEmpty->records.push_back({"SOON", "", "", "", 0, 1, CT::COMMING_SOON});  // never loaded in a battle
  auto badKey = testtables::PlayableFighters(7);
  badKey->primaryKeyName = "title";
  // One playable fighter leaves no opponent, so that table is refused. Three playable ones are too
  // few for a survival chain, but this is only a warning, as is a roster with nobody free.
  const std::vector<std::pair<CheckCase, std::shared_ptr<ConfigFighter>>> cases = {
      {{"seven playable", true, ""}, testtables::PlayableFighters(7)},
      {{"empty level name", true, "row 3 \"F3\": level_data \"f3_lv1,,f3_lv3\" has an empty level name at position 1"},
       emptyPiece},
      {{"no level data", true, "row 5 \"F5\""}, noLevel},
      {{"coming soon without levels", true, ""}, soonEmpty},
      {{"no opponent", false, "1 playable fighter(s)"}, testtables::Fighters({CT::RUMAE, CT::COMMING_SOON})},
      {{"short survival", true, "3 playable fighters; a survival chain needs 6"},
       testtables::Fighters({CT::RUMAE, CT::DIAMOND, CT::ADS, CT::COMMING_SOON})},
      {{"nothing free", true, "no free fighter"},
       testtables::Fighters({CT::DIAMOND, CT::ADS, CT::DIRECT_ADS, CT::NOEL_GIFT, CT::DIAMOND, CT::DIAMOND})},
      {{"key is no field", false, "primaryKeyName \"title\" names no field"}, badKey},
  };
  for (const auto& [c, table] : cases) Expect(c, CheckFighterTable, *table, logLines());
}

TEST_F(ConfigTableCheck, AITable) {
  const std::vector<testtables::AIRow> full = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
  auto byDifficulty = testtables::AIRows(full);
  // This names a real field, so the refusal comes from the rule that AI rows are looked up by id,
  // not from the unknown-field rule tested with "title".
  byDifficulty->primaryKeyName = "diffcult";
  auto badRate = testtables::AIRows(full);
  // Melee rate is a percentage, so 130 is out of range, yet the table stays usable.
  badRate->records[2].melee_rate = 130;
  // Only a difficulty without rows or a wrong key refuses the table. In the repeated-id case row 4
  // has id 2, as row 1 does, and that is merely reported.
  const std::vector<std::pair<CheckCase, std::shared_ptr<ConfigAI>>> cases = {
      {{"every difficulty", true, ""}, testtables::AIRows(full)},
      {{"no hell rows", false, "difficulty HELL (3) has no AI rows"}, testtables::AIRows({{1, 0}, {2, 1}, {3, 2}})},
      {{"keyed by difficulty", false, "the game looks rows up by \"id\""}, byDifficulty},
      {{"repeated id", true, "row 4 repeats id 2 of row 1"},
       testtables::AIRows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {2, 3}})},
      {{"rate above 100", true, "row 2 has melee_rate 130"}, badRate},
  };
  for (const auto& [c, table] : cases) Expect(c, CheckAITable, *table, logLines());
}

TEST_F(ConfigTableCheck, GameModeTable) {
  // The missing ids decode as 4 * difficulty + mode: 6 = 4 * 1 + 2 is survival on medium, and 15 =
  // 4 * 3 + 3 is training on hell.
  const std::vector<std::pair<CheckCase, std::shared_ptr<ConfigGameMode>>> cases = {
      {{"all sixteen", true, ""}, testtables::GameModes(100)},
      {{"survival medium missing", false, "no row for id 6 (SURVIVAL, MEDIUM)"}, testtables::GameModes(100, 6)},
      {{"training hell missing", false, "no row for id 15 (TRANING, HELL)"}, testtables::GameModes(100, 15)},
  };
  for (const auto& [c, table] : cases) Expect(c, CheckGameModeTable, *table, logLines());
}

TEST_F(ConfigTableCheck, StageTable) {
  auto noPrefab = testtables::Stages(3);
  noPrefab->records[1].prefab = "";
  // An empty list is refused, while a single stage without a prefab is only reported.
  const std::vector<std::pair<CheckCase, std::shared_ptr<ConfigBattleMap>>> cases = {
      {{"three stages", true, ""}, testtables::Stages(3)},
      {{"no stage", false, "no stage rows"}, testtables::Stages(0)},
      {{"stage without template", true, "row 1 \"stage1\" has no prefab"}, noPrefab},
  };
  for (const auto& [c, table] : cases) Expect(c, CheckBattleMapTable, *table, logLines());
}

}  // namespace
}  // namespace fighter
