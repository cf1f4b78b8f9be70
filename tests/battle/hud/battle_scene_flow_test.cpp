/*
 * Plays from the boot scene through the main menu into a fight, then checks that the match
 * settings, the stage and the HUD agree. Up to the battle scene it waits on conditions, each with
 * a limit; after that it steps fixed times that add up. Content is registered before the first
 * scene loads, and the match and HUD singletons are read only once the battle scene is active.
 */
#include <gtest/gtest.h>

#include "battle/hud/in_game_gui.h"
#include "battle/stage/map_info.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using engine::UiQuery;

class BattleSceneFlow : public testsupport::HeadlessEngineTest {};

TEST_F(BattleSceneFlow, PlayButtonStartsADefaultMatchAndTheBattleOpens) {
  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  ASSERT_TRUE(RunUntil([] { return UiQuery::IsVisible("PlayButton"); }, 600)) << "the main menu never showed";
  // A tap lands once the loading screen above the menu has gone.
  ASSERT_TRUE(RunUntil([] { return UiQuery::Tap("PlayButton"); }, 120));
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle; }, 300));

  const GameManager& match = GameManager::I();
  EXPECT_EQ(match.gameMode, GameMode::ARCADE);
  EXPECT_EQ(match.player, 0);
  // The opponent is not fixed, so the checks below look up its row by match.npc instead of
  // expecting a certain fighter.
  EXPECT_NE(match.npc, match.player);
  auto stage = MapInfo::FindStage();
  ASSERT_TRUE(stage) << "no stage tagged MAP";
  const auto& row = ConfigDataManager::configBattleMap->records.at(static_cast<std::size_t>(match.map));
  EXPECT_EQ(stage->gameObject().name(), "Map/" + row.prefab);
  const auto& fighters = ConfigDataManager::configFighter->records;
  InGameGUI& hud = InGameGUI::I();
  EXPECT_EQ(hud.p1Hub->IMG_AVATAR->sprite, "UI/MenuAvatar/" + fighters.at(0).image);
  EXPECT_EQ(hud.p2Hub->IMG_AVATAR->sprite, "UI/MenuAvatar/" + fighters.at(static_cast<std::size_t>(match.npc)).image);

  // The stand-in opening: the loading screen goes, the banners run, the pause button comes at 3.5 s.
  EXPECT_FALSE(hud.menuBtn->activeSelf());
  // Just past the pause button's 3.5 s. The fight banner is up at 3.6 s and gone by 3.8 s.
  RunFor(3.6);
  EXPECT_TRUE(hud.menuBtn->activeSelf());
  EXPECT_FALSE(hud.readyImg->activeSelf());
  EXPECT_TRUE(hud.fightImg->activeSelf()) << "the fight banner stays 1 s, past the 0.8 s before the fight starts";
  RunFor(0.2);
  EXPECT_FALSE(hud.fightImg->activeSelf());
  EXPECT_FALSE(GlobalGUI::I().loadBattle->gameObject().activeSelf());
  EXPECT_TRUE(UiQuery::IsVisible("P1Hub"));
  EXPECT_TRUE(UiQuery::IsVisible("P2Hub"));
  // Checked last, so it also covers errors logged during the opening.
  EXPECT_EQ(GameErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fighter
