/*
 * Loads all levels of a fighter from the comma-separated level_data of its table row, and checks
 * their order, the errors, the limit on sounds and the independence of separate loads. Row builds
 * the table record in memory, while the levels come from the resource root. One test points that
 * process-wide root at a temporary folder and has to put it back before it can fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/data/character_info_loader.h"
#include "engine/core/resources.h"
#include "foundation/config/config_fighter_record.h"
#include "tests/battle/data/character_info_test_support.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

// Sets just the two fields these tests depend on; the others keep their defaults.
ConfigFighterRecord Row(std::string name, std::string levels) {
  ConfigFighterRecord row;
  row.name = std::move(name);
  row.level_data = std::move(levels);
  return row;
}

TEST(FighterLevels, LowestLevelFirst) {
  const auto levels = LoadFighterLevels(Row("KAZE", "kaze_lv1,kaze_lv2,kaze_lv3"));
  ASSERT_TRUE(levels.ok()) << levels.error();
  ASSERT_EQ(levels.value().size(), 3u);
  EXPECT_EQ(levels.value()[0].animatorController, "kaze");
  EXPECT_EQ(levels.value()[2].animatorController, "kaze_lv3");
  EXPECT_LT(levels.value()[0].maxHP, levels.value()[2].maxHP);
}

// One bad level refuses the whole row, even after a good one. A trailing comma counts as one more
// level with an empty name, hence the bare "CharacterInfo/:" in the last message.
TEST(FighterLevels, RefusesARowWithoutUsableLevels) {
  struct Case {
    const char* levels;
    const char* expected;
  } cases[] = {
      {"", "fighter \"X\": level_data names no level"},
      {"kaze_lv1,nobody_lv2", "fighter \"X\": CharacterInfo/nobody_lv2: missing or unreadable"},
      {"kaze_lv1,", "fighter \"X\": CharacterInfo/: not a fighter data name"},
  };
  for (const Case& c : cases) {
    const auto levels = LoadFighterLevels(Row("X", c.levels));
    ASSERT_FALSE(levels.ok()) << c.levels;
    EXPECT_EQ(levels.error(), c.expected) << c.levels;
  }
}

// A fighter builds its sound bank once, from its first level: a later level may not need more sounds.
TEST(FighterLevels, RefusesALevelWithMoreSoundsThanTheFirst) {
  testsupport::TempFolder root;
  const auto saved = engine::Resources::Root();
  // The copied levels still name their clips under Audio, so the temporary root needs that folder
  // for the clips to be found.
  std::filesystem::create_directory_symlink(saved / "Audio", root.path() / "Audio");
  std::filesystem::create_directories(root.path() / "CharacterInfo");
  // Read while the shipped root is still set, since the temporary one has no kaze_lv1.
  const nlohmann::json small = data_test::GoodLevel();
  nlohmann::json big = small;
  big["soundData"].push_back(big["soundData"][0]);  // a second teleport sound
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // it is loaded.
  std::ofstream(root.path() / "CharacterInfo/small.json") << small.dump();
  std::ofstream(root.path() / "CharacterInfo/big.json") << big.dump();
  engine::Resources::SetRoot(root.path());
  const auto refused = LoadFighterLevels(Row("X", "small,big"));
  // The same two files in the other order: 19 sounds first and 18 after is allowed, so it is the
  // order that counts and not a difference in size.
  const auto fine = LoadFighterLevels(Row("X", "big,small"));
  // Restored before the assertions, because a failing ASSERT leaves the test at once and later
  // tests would then read from the temporary root.
  engine::Resources::SetRoot(saved);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("CharacterInfo/big: /soundData: 19 sounds, more than the first level's 18"),
            std::string::npos)
      << refused.error();
  EXPECT_TRUE(fine.ok()) << fine.error();
}

// The easy difficulty raises the player's maxHP on the loaded levels. Each load is a fresh copy, so
// the raise never compounds over fights nor reaches an opponent playing the same fighter.
TEST(FighterLevels, EveryLoadIsAFreshCopy) {
  const ConfigFighterRecord kaze = Row("KAZE", "kaze_lv1,kaze_lv2");
  auto firstFight = LoadFighterLevels(kaze);
  ASSERT_TRUE(firstFight.ok()) << firstFight.error();
  const int shipped = firstFight.value()[0].maxHP;
  // Loaded before the raise and the clearing below, so records shared between the two loads would
  // show up here as changed values.
  auto opponent = LoadFighterLevels(kaze);
  for (CharacterInfo& level : firstFight.value()) level.maxHP = static_cast<int>(level.maxHP * 1.2);
  firstFight.value()[0].hitDataList.clear();
  ASSERT_TRUE(opponent.ok());
  EXPECT_EQ(opponent.value()[0].maxHP, shipped) << "the other side of the same fight";
  EXPECT_FALSE(opponent.value()[0].hitDataList.empty());

  auto secondFight = LoadFighterLevels(kaze);
  ASSERT_TRUE(secondFight.ok());
  for (CharacterInfo& level : secondFight.value()) level.maxHP = static_cast<int>(level.maxHP * 1.2);
  // With 1000 hit points shipped this expects 1200; a raise kept from the first fight would give
  // 1440.
  EXPECT_EQ(secondFight.value()[0].maxHP, static_cast<int>(shipped * 1.2)) << "raised once, not twice";
  EXPECT_EQ(LoadCharacterInfo("kaze_lv1").value().maxHP, shipped);
}

}  // namespace
}  // namespace fighter
