// From a fresh data folder: boot, tap through the menus into an arcade fight,
// fight to the end with the scripted player, leave the result view (claim
// after a win, the menu button after a loss) and come back to the mode
// choice; the saved state is whole afterwards.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/manager/in_game_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_service.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/scene_index.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "tests/battle/manager/fight_script.h"
#include "tests/support/menu_path.h"

namespace fighter {
namespace {

using engine::UiQuery;

class PlayToMenu : public testsupport::MenuPathTest {};

TEST_F(PlayToMenu, BootPlayFightToTheEndAndBackToTheMenu) {
  ASSERT_TRUE(BootToMenu()) << "the main menu never showed";
  ASSERT_TRUE(TapIntoFight("ArcadeButton")) << "the menus did not lead into the battle";
  RunFor(3.6);  // the opening
  ASSERT_NE(InGameManager::I().playerP1(), nullptr);
  engine::InputService::Current().SetScript(testing::FightScript(engine::Time::frameCount() + 1, 600));
  ASSERT_TRUE(RunUntil([] { return InGameManager::I().fightOver(); }, 600 * 30)) << "the fight never ended";
  const bool won = GameManager::I().isWin;
  RunFor(6.1);
  bool chance = false;
  for (const auto& line : logLines())
    chance = chance || line.find(std::string("Swith name: ") + (won ? "win" : "lose")) != std::string::npos;
  EXPECT_TRUE(chance) << "no interstitial chance after the fight";

  const char* const out = won ? "ClaimButton" : "MainMenuButton";
  ASSERT_TRUE(RunUntil([out] { return UiQuery::IsVisible(out); }, 120)) << "no result view after the fight";
  if (won) {  // a first win asks for a rating over the result: "Later"
    ASSERT_TRUE(UiQuery::IsVisible("RatingDialog"));
    EXPECT_FALSE(UiQuery::Tap(out)) << "the rating request does not cover the result";
    ASSERT_TRUE(TapWhenUp("NoButton"));
  }
  ASSERT_TRUE(TapWhenUp(out)) << "the result view's way out is not tappable";
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 600));
  RunFor(2.0);
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::SelectModeView);
  EXPECT_TRUE(UiQuery::IsVisible("GoButton")) << "the mode choice did not come back after the fight";
  EXPECT_TRUE(UiQuery::Tap("GoButton")) << "the mode choice is covered";
  DataManager::I().SaveGameData();
  const std::string saved = engine::PlayerPrefs::GetString(std::string(DataManager::SAVE_GAME_DATA));
  ASSERT_FALSE(saved.empty()) << "nothing saved";
  const auto json = nlohmann::json::parse(saved, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << "the saved state is not whole JSON";
  EXPECT_TRUE(json.is_object());
  for (const auto& line : logLines()) {
    if (line.find("[error]") == std::string::npos) continue;
    // The HUD logs the end of a fight as an error line of its own.
    EXPECT_NE(line.find("Swith name"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace fighter
