/*
 * Walks the shipped fighter table and loads the levels of each row through the same checks the
 * game data gets, comparing names, skins and hit points. The level names met on the way are
 * collected in a set. The CharacterInfo folder is then compared with that set, so a file that no
 * row lists fails the test as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/data/character_info_loader.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/core/resources.h"
#include "foundation/config/config_fighter_record.h"

namespace fighter {
namespace {

// Every fighter of the table, every level: loads, passes every check, and wears a skin the
// shared skeleton has. Every shipped file is some fighter's level.
TEST(ShippedCharacterInfo, EveryLevelOfEveryFighterLoadsAndWearsAKnownSkin) {
  const auto table = engine::Resources::LoadJson("DataTable/ConfigFighter");
  ASSERT_TRUE(table.has_value());
  const auto skeleton = engine::anim::LoadSkeletonData("Skeletons/humanoid");
  ASSERT_TRUE(skeleton.ok()) << skeleton.error();
  std::set<std::string> used;
  int fighters = 0;
  for (const auto& row : table->at("records")) {
    const ConfigFighterRecord record = ConfigFighterRecord::FromJson(row);
    const auto levels = LoadFighterLevels(record);
    ASSERT_TRUE(levels.ok()) << levels.error();
    EXPECT_EQ(levels.value().size(), record.GetLevelData().size()) << record.name;
    EXPECT_NE(skeleton.value()->FindSkin(record.skin_name), nullptr) << record.name << ": " << record.skin_name;
    // Starts again at 0 for each fighter, so hit points must rise strictly within one fighter but
    // are not compared between fighters.
    int previousHP = 0;
    for (const CharacterInfo& level : levels.value()) {
      EXPECT_EQ(level.fighterName, record.name);
      EXPECT_NE(skeleton.value()->FindSkin(level.animatorController), nullptr)
          << record.name << ": " << level.animatorController;
      EXPECT_GT(level.maxHP, previousHP) << record.name << ": a higher level is stronger";
      previousHP = level.maxHP;
    }
    for (const std::string& name : record.GetLevelData()) used.insert(name);
    ++fighters;
  }
  // Adding or removing a table row means changing this count too.
  EXPECT_EQ(fighters, 15);
  for (const auto& file : std::filesystem::directory_iterator(engine::Resources::Root() / "CharacterInfo")) {
    // The stem drops the extension, so kaze_lv1.json is looked up as kaze_lv1, the form used in
    // level_data.
    EXPECT_TRUE(used.count(file.path().stem().string())) << file.path() << " belongs to no fighter";
  }
}

}  // namespace
}  // namespace fighter
