// From a fresh data folder: boot, tap "PlayButton" on the menu, fight to the
// end with the scripted player, and come back to the menu; the saved state
// is whole afterwards. The result view is not in this tree yet, so after the
// interstitial chance the battle goes back to the menu by itself, as the result
// view's exit would (ClearToMenu, then the battle manager's ChangeScene). The
// menu's mode view is not here either: the main scene asks for SelectModeView
// and shows the menu in its place.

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
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using engine::UiQuery;

class PlayToMenu : public testsupport::HeadlessEngineTest {};

TEST_F(PlayToMenu, BootPlayFightToTheEndAndBackToTheMenu) {
  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  ASSERT_TRUE(RunUntil([] { return UiQuery::IsVisible("PlayButton"); }, 600)) << "the main menu never showed";
  ASSERT_TRUE(RunUntil([] { return UiQuery::Tap("PlayButton"); }, 120));
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle; }, 300));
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

  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 600));
  RunFor(2.0);
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::SelectModeView);
  EXPECT_TRUE(UiQuery::IsVisible("PlayButton")) << "the menu did not come back in the mode view's place";
  DataManager::I().SaveGameData();
  const std::string saved = engine::PlayerPrefs::GetString(std::string(DataManager::SAVE_GAME_DATA));
  ASSERT_FALSE(saved.empty()) << "nothing saved";
  const auto json = nlohmann::json::parse(saved, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << "the saved state is not whole JSON";
  EXPECT_TRUE(json.is_object());
  for (const auto& line : GameErrorLines()) {
    // The result and mode views are not in this tree: their missing templates are the expected errors.
    const bool expected = line.find("Swith name") != std::string::npos ||
                          line.find("RewardView") != std::string::npos ||
                          line.find("SelectModeView") != std::string::npos;
    EXPECT_TRUE(expected) << line;
  }
}

}  // namespace
}  // namespace fighter
