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
#include "tests/support/menu_road.h"

namespace fighter {
namespace {

using engine::UiQuery;

class BattleSceneFlow : public testsupport::MenuRoadTest {};

TEST_F(BattleSceneFlow, TheMenusStartAnArcadeMatchAndTheBattleOpens) {
  BootToMenu();
  TapIntoBattle("ArcadeButton");

  const GameManager& match = GameManager::I();
  EXPECT_EQ(match.gameMode, GameMode::ARCADE);
  EXPECT_EQ(match.player, 0);  // a fresh player's saved fighter
  EXPECT_EQ(match.map, 0);     // the fighter choice starts on the first stage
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
  RunFor(3.6);
  EXPECT_TRUE(hud.menuBtn->activeSelf());
  EXPECT_FALSE(hud.readyImg->activeSelf());
  EXPECT_TRUE(hud.fightImg->activeSelf()) << "the fight banner stays 1 s, past the 0.8 s before the fight starts";
  RunFor(0.2);
  EXPECT_FALSE(hud.fightImg->activeSelf());
  EXPECT_FALSE(GlobalGUI::I().loadBattle->gameObject().activeSelf());
  EXPECT_TRUE(UiQuery::IsVisible("P1Hub"));
  EXPECT_TRUE(UiQuery::IsVisible("P2Hub"));
  EXPECT_EQ(GameErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fighter
