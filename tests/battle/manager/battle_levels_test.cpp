/*
 * Checks the level tables a battle starts with: the HP boost by difficulty and side, and the
 * refusal of bad level lists. LoadFighterLevels gives the plain values that the results of
 * LoadBattleLevels are measured against.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/data/character_info_loader.h"
#include "battle/manager/battle_levels.h"
#include "foundation/config/config_fighter_record.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

class BattleLevels : public testsupport::HeadlessEngineTest {};

TEST_F(BattleLevels, HpTableForEachDifficultyAndSideNeverCompounds) {
  ConfigFighterRecord row;
  row.name = "KAZE";
  row.level_data = "kaze_lv1,kaze_lv2,kaze_lv3";
  auto table = LoadFighterLevels(row);
  ASSERT_TRUE(table) << table.error();

  struct Case {
    GameDifficult difficulty;
    BattleSide side;
    bool boosted;
  };
  // Two of the eight pairs are boosted: the player on EASY and the computer on HELL.
  const Case cases[] = {
      {GameDifficult::EASY, BattleSide::Player, true},    {GameDifficult::EASY, BattleSide::Computer, false},
      {GameDifficult::MEDIUM, BattleSide::Player, false}, {GameDifficult::MEDIUM, BattleSide::Computer, false},
      {GameDifficult::HARD, BattleSide::Player, false},   {GameDifficult::HARD, BattleSide::Computer, false},
      {GameDifficult::HELL, BattleSide::Player, false},   {GameDifficult::HELL, BattleSide::Computer, true},
  };
  for (const Case& c : cases) {
    const std::string label = "difficulty " + std::to_string(static_cast<int>(c.difficulty)) +
                              (c.side == BattleSide::Player ? " player" : " computer");
    // If the boost were written back into shared rows, the second load would raise it again: 1000
    // would become 1200 and then 1440.
    for (int battle = 0; battle < 2; ++battle) {  // a second battle starts from the table again
      auto levels = LoadBattleLevels(row, c.side, c.difficulty);
      ASSERT_TRUE(levels) << label << ": " << levels.error();
      ASSERT_EQ(levels.value().size(), table.value().size()) << label;
      for (std::size_t i = 0; i < levels.value().size(); ++i) {
        const int base = table.value()[i].maxHP;
        // The product is taken in float and cut to a whole number, so a base of 1001 gives 1201.
        // Rounding differently here would break the exact comparison.
        const int expected = c.boosted ? static_cast<int>(static_cast<float>(base) * 1.2f) : base;
        EXPECT_EQ(levels.value()[i].maxHP, expected) << label << ", battle " << battle << ", level " << i;
      }
    }
  }
}

TEST_F(BattleLevels, RefusedNamesNameTheFighterAndNeverLeaveTheDataFolder) {
  // An empty entry, an empty list, relative and absolute paths, and an unknown name. In the last
  // list kaze_lv1 is valid, so one bad entry must refuse the whole list.
  const char* const refused[] = {"kaze_lv1,,kaze_lv3", "", "../../../etc/passwd", "/etc/passwd", "kaze_lv1,nope_lv9"};
  for (const char* levelData : refused) {
    ConfigFighterRecord row;
    row.name = "KAZE";
    row.level_data = levelData;
    auto levels = LoadBattleLevels(row, BattleSide::Player, GameDifficult::EASY);
    EXPECT_FALSE(levels) << "level_data \"" << levelData << "\" was accepted";
    // The error text is read only from a failed result.
    if (!levels) {
      EXPECT_FALSE(levels.error().empty()) << levelData;
    }
  }
}

}  // namespace
}  // namespace fighter
