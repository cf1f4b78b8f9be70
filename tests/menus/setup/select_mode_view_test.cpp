/*
 * Drives the mode selection screen by tapping named buttons, then checks its labels and sprites,
 * the saved difficulty and what reaches the game manager. The tests treat GoButton being on top as
 * the sign that the screen has arrived, and take their view reference after that wait. Mode and
 * difficulty live in the view until GoButton hands them on, while a difficulty press is also
 * written to the save at once.
 */
#include "menus/setup/select_mode_view.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/match/game_manager.h"
#include "menus/setup/arcade_view.h"
#include "menus/setup/versus_view.h"
#include "tests/menus/menus_road_fixture.h"

namespace menustest {
namespace {

using fighter::GameDifficult;
using fighter::GameMode;
using fighter::SelectModeView;

class SelectModeViewTest : public MenusRoadTest {
 protected:
  // EXPECT is used for the wait because ASSERT expands to a bare return, which does not compile in
  // a function that returns a reference.
  SelectModeView& OpenModes() {
    BootWithAds();
    TapWhenOnTop("PlayButton");
    EXPECT_TRUE(RunUntil([] { return !CoverUp() && OnTop("GoButton"); }, 120)) << WhatIsOnTop();
    return *Current<SelectModeView>();
  }
};

// OpenModes does not fit here: the difficulty has to be saved after the boot but before the view
// opens. HARD is a telling value because the screen otherwise opens on EASY.
TEST_F(SelectModeViewTest, ANewViewStartsOnVersusWithTheSavedDifficulty) {
  BootWithAds();
  fighter::DataManager::I().saveData.gameDifficult = GameDifficult::HARD;
  TapWhenOnTop("PlayButton");
  ASSERT_TRUE(RunUntil([] { return OnTop("GoButton"); }, 120));
  SelectModeView& view = *Current<SelectModeView>();
  EXPECT_EQ(view.currentGameMode, GameMode::VERSUS);
  EXPECT_EQ(view.currentDifficult, GameDifficult::HARD);
  EXPECT_EQ(view.LBL_MODE_NAME->text, "VERSUS MODE");
  EXPECT_EQ(view.LBL_DIFFICULT->sprite, view.hardSprite);
  EXPECT_EQ(view.virsuaButton->sprite, view.visaul2Sprite);
  EXPECT_EQ(view.arceButton->sprite, view.arce1Sprite);
}

TEST_F(SelectModeViewTest, EachModeShowsItsNameRuleAndReward) {
  SelectModeView& view = OpenModes();
  struct Case {
    const char* button;
    GameMode mode;
    const char* name;
    const char* reward;  // EASY rows of the shipped table; survival never shows its number
  };
  // ArcadeButton goes first because the screen opens on VERSUS, so by the second row the
  // VersusButton tap has a real change to make.
  const Case cases[] = {{"ArcadeButton", GameMode::ARCADE, "ARCADE MODE", "x 100"},
                        {"VersusButton", GameMode::VERSUS, "VERSUS MODE", "x 80"},
                        {"SurvivalButton", GameMode::SURVIVAL, "SURVIVAL MODE", "x???"},
                        {"TrainingButton", GameMode::TRANING, "TRAINING MODE", "x 0"}};
  for (const Case& c : cases) {
    TapWhenOnTop(c.button);
    EXPECT_EQ(view.currentGameMode, c.mode) << c.button;
    EXPECT_EQ(view.LBL_MODE_NAME->text, c.name) << c.button;
    EXPECT_EQ(view.LBL_REWARD->text, c.reward) << c.button;
    EXPECT_FALSE(view.LBL_RULE->text.empty()) << c.button;
  }
}

TEST_F(SelectModeViewTest, FourPressesComeBackRoundAndEachIsSaved) {
  SelectModeView& view = OpenModes();
  // The cycle starts from EASY, so the fourth press has to wrap from HELL back to it.
  const GameDifficult expected[] = {GameDifficult::MEDIUM, GameDifficult::HARD, GameDifficult::HELL,
                                    GameDifficult::EASY};
  const std::string sprites[] = {view.mediumSprite, view.hardSprite, view.hellSprite, view.EasySprite};
  for (int i = 0; i < 4; ++i) {
    TapWhenOnTop("DifficultyButton");
    EXPECT_EQ(view.currentDifficult, expected[i]) << "press " << i + 1;
    EXPECT_EQ(view.LBL_DIFFICULT->sprite, sprites[i]) << "press " << i + 1;
    EXPECT_EQ(Saved().value("gameDifficult", -1), static_cast<int>(expected[i])) << "press " << i + 1 << " unsaved";
  }
}

// The four rounds share one session. The difficulty carries over, so the rounds run with MEDIUM,
// HARD, HELL and EASY in turn.
TEST_F(SelectModeViewTest, GoHandsModeAndDifficultyOnToTheRightFighterChoice) {
  struct Case {
    const char* button;
    GameMode mode;
    const char* arrivesOn;  // a button only that view has
  };
  const Case cases[] = {{"ArcadeButton", GameMode::ARCADE, "FightButton"},
                        {"SurvivalButton", GameMode::SURVIVAL, "FightButton"},
                        {"VersusButton", GameMode::VERSUS, "P1DoneButton"},
                        {"TrainingButton", GameMode::TRANING, "P1DoneButton"}};
  OpenModes();
  for (const Case& c : cases) {
    TapWhenOnTop("DifficultyButton");  // MEDIUM, then on round
    // Read before GoButton, since the current view is a different one afterwards.
    const GameDifficult shown = Current<SelectModeView>()->currentDifficult;
    TapWhenOnTop(c.button);
    TapWhenOnTop("GoButton");
    ASSERT_TRUE(RunUntil([&c] { return !CoverUp() && OnTop(c.arrivesOn); }, 120)) << c.button << WhatIsOnTop();
    EXPECT_EQ(fighter::GameManager::I().gameMode, c.mode) << c.button;
    EXPECT_EQ(fighter::GameManager::I().gameDifficult, shown) << c.button;
    TapWhenOnTop("BackButton");
    ASSERT_TRUE(RunUntil([] { return !CoverUp() && OnTop("GoButton"); }, 120)) << c.button << WhatIsOnTop();
    EXPECT_EQ(Current<SelectModeView>()->currentGameMode, c.mode) << "the pooled view forgot its mode";
  }
}

}  // namespace
}  // namespace menustest
