// From a fresh data folder, as a player: boot, PLAY, a whole fight, and back
// on the main menu with the loading screen gone and PLAY taking a tap; a
// second fight starts from there. For a won fight, a lost fight, and Pause
// then EXIT. The saved state is whole afterwards.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/player_prefs.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "tests/support/menu_road.h"

namespace fighter {
namespace {

class PlayToMenu : public testsupport::MenuRoadTest {
 protected:
  /// After the way back: the second fight starts from the menu, and the saved state is whole.
  void ExpectASecondFightAndAWholeSave() {
    TapPlayAndOpen();
    EXPECT_FALSE(InGameManager::I().fightOver());
    DataManager::I().SaveGameData();
    const std::string saved = engine::PlayerPrefs::GetString(std::string(DataManager::SAVE_GAME_DATA));
    const auto json = nlohmann::json::parse(saved, nullptr, false);
    EXPECT_TRUE(json.is_object()) << "the saved state is not whole JSON: " << saved;
    ExpectNoErrorsOnTheRoad();
  }
};

TEST_F(PlayToMenu, AWonFightComesBackToTheMenu) {
  BootToMenu();
  TapPlayAndOpen();
  WinTheFight();
  EXPECT_TRUE(GameManager::I().isWin);
  BackToMenuAfterFight();
  EXPECT_TRUE(LogContains("Swith name: win")) << "no interstitial chance after the fight";
  ExpectASecondFightAndAWholeSave();
}

TEST_F(PlayToMenu, ALostFightComesBackToTheMenu) {
  BootToMenu();
  TapPlayAndOpen();
  FightToTheEnd({});  // the player stands still and falls
  ASSERT_FALSE(GameManager::I().isWin);
  BackToMenuAfterFight();
  EXPECT_TRUE(LogContains("Swith name: lose")) << "no interstitial chance after the fight";
  ExpectASecondFightAndAWholeSave();
}

TEST_F(PlayToMenu, PauseThenExitComesBackToTheMenu) {
  BootToMenu();
  TapPlayAndOpen();
  RunFor(2.0);
  PauseAndExit();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the game stays paused on the menu";
  ExpectASecondFightAndAWholeSave();
}

}  // namespace
}  // namespace fighter
