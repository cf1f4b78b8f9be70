#pragma once
// The player's way from the main menu into a fight, tapped as a finger
// would (each tap waits until its button is on top and takes it): the
// menu's StartButton, a mode, GO!, the fighter choice's FIGHT! and the
// boosters' GO!, then the face-off hands over to the battle.
//
//   class MyTest : public testsupport::MenuPathTest {};
//   TEST_F(MyTest, Something) {
//     BootToMenu();
//     TapIntoFight("ArcadeButton");   // the saved fighter, the first stage
//   }

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/scene_index.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

class MenuPathTest : public HeadlessEngineTest {
 protected:
  /// Taps `name` as soon as a tap on it lands; false when it never did within `maxFrames`.
  bool TapWhenUp(const std::string& name, int maxFrames = 300) {
    return RunUntil([&name] { return engine::UiQuery::Tap(name); }, maxFrames);
  }
  /// Boots the game and waits for the main menu's button.
  bool BootToMenu() {
    fighter::RegisterGameContent();
    engine::SceneManager::LoadScene(fighter::SceneIndex::BootScene);
    return RunUntil([] { return engine::UiQuery::IsVisible("StartButton"); }, 600);
  }
  /// From the main menu into the battle scene: `modeButton`, the fighter choice, the boosters unused.
  bool TapIntoFight(const std::string& modeButton = "ArcadeButton") {
    if (!TapWhenUp("StartButton") || !TapWhenUp(modeButton) || !TapWhenUp("GoButton")) return false;
    const bool versus = modeButton == "VersusButton" || modeButton == "TrainingButton";
    if (versus) {
      if (!TapWhenUp("P1DoneButton") || !TapWhenUp("P2DoneButton")) return false;
    } else if (!TapWhenUp("FightButton")) {
      return false;
    }
    if (modeButton != "TrainingButton" && !TapWhenUp("BoosterGoButton")) return false;
    return RunUntil([] { return engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::Battle; }, 300);
  }
};

}  // namespace testsupport
