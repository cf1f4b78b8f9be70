/*
 * Tests the fighter grid and the stage choice of the arcade and versus setup. Open taps its way in
 * from the main menu or the mode choice; the tests then tap cells or call the view, and compare
 * the view's index, the cell sprites, the match's player, npc and map, and the saved last fighter.
 * lastHeroChoose takes effect as the view opens, so a test writes it before Open, and an unlock
 * shows after the view is entered again.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "menus/setup/arcade_view.h"
#include "menus/setup/versus_view.h"
#include "tests/menus/menus_road_fixture.h"

namespace menustest {
namespace {

using fighter::ArcadeView;
using fighter::VersusView;

constexpr int kLocked = 3;  // GRIMSHAW: paid in ruma, locked for a new player

class FighterChoiceTest : public MenusRoadTest {
 protected:
  /// From the main menu through `modeButton` and GO! to the fighter choice.
  void Open(const char* modeButton, const char* arrivesOn) {
    // After a Back the mode choice is on top and there is no play button, so this tap is skipped
    // and one test can call Open again.
    if (OnTop("PlayButton")) TapWhenOnTop("PlayButton");
    TapWhenOnTop(modeButton);
    TapWhenOnTop("GoButton");
    ASSERT_TRUE(RunUntil([arrivesOn] { return !CoverUp() && OnTop(arrivesOn); }, 120)) << WhatIsOnTop();
  }
  [[nodiscard]] static std::string Cell(int i) { return "Fighter" + std::to_string(i); }
  [[nodiscard]] static float Scale(const fighter::FighterChoiceView& view, std::size_t i) {
    return view.tourmentImage[i]->transform().localScale.x;
  }
};

TEST_F(FighterChoiceTest, ALockedCellIsGreyNeverChangesTheChoiceAndOffersTheShop) {
  BootWithAds();
  Open("ArcadeButton", "FightButton");
  ArcadeView& view = *Current<ArcadeView>();
  const auto& cell = *view.fighterList[kLocked];
  EXPECT_TRUE(cell.IMG_AVATAR->grayscale);
  EXPECT_EQ(cell.IMG_BG->sprite, cell.SPR_UNKNOW);
  EXPECT_FALSE(view.fighterList[0]->IMG_AVATAR->grayscale);
  EXPECT_EQ(view.fighterList[0]->IMG_BG->sprite, view.fighterList[0]->SPR_ACTIVE) << "the saved fighter is chosen";

  TapWhenOnTop(Cell(kLocked));
  EXPECT_EQ(view.currentIndex, 0) << "a locked fighter was chosen";
  EXPECT_EQ(fighter::DataManager::I().saveData.lastHeroChoose, 0);
  EXPECT_EQ(TopOffer(), "This warrior hasn't unlocked!!");
  EXPECT_EQ(engine::UiQuery::TextOf("OptionButton"), "Shop");
  HideDialogs();
  // Cell 2 is open to a new player, so the same tap that failed on the locked cell now moves the
  // choice and the highlight.
  TapWhenOnTop(Cell(2));
  EXPECT_EQ(view.currentIndex, 2);
  EXPECT_EQ(view.fighterList[2]->IMG_BG->sprite, view.fighterList[2]->SPR_ACTIVE);
  EXPECT_EQ(view.fighterList[0]->IMG_BG->sprite, view.fighterList[0]->SPR_NORMAL);
}

TEST_F(FighterChoiceTest, AnUnlockShowsTheNextTimeTheViewIsSetUp) {
  BootWithAds();
  Open("ArcadeButton", "FightButton");
  const auto& record = fighter::ConfigDataManager::configFighter->records[kLocked];
  fighter::DataManager::I().UnlockNewCharacter(record.price_type, 0, record.name);
  // The view already open keeps its grey cell though the save has changed; the cells are renewed
  // on the next entry.
  EXPECT_TRUE(Current<ArcadeView>()->fighterList[kLocked]->IMG_AVATAR->grayscale) << "renewed before Setup";
  TapWhenOnTop("BackButton");
  Open("ArcadeButton", "FightButton");
  ArcadeView& view = *Current<ArcadeView>();
  EXPECT_FALSE(view.fighterList[kLocked]->IMG_AVATAR->grayscale);
  TapWhenOnTop(Cell(kLocked));
  EXPECT_EQ(view.currentIndex, kLocked);
}

TEST_F(FighterChoiceTest, TheVersusOpponentStartsBesideTheSavedFighter) {
  struct Case {
    int saved;
    int player;
    int opponent;
  };
  // The opponent is fighter 0, or 1 when the saved fighter is 0. A saved 40 falls back to player
  // 0, yet the opponent is 0 as well, as for the other saved values that aren't 0.
  const Case cases[] = {{0, 0, 1}, {2, 2, 0}, {1, 1, 0}, {40, 0, 0}};  // 40: outside the grid
  BootWithAds();
  for (const Case& c : cases) {
    fighter::DataManager::I().saveData.lastHeroChoose = c.saved;
    Open("VersusButton", "P1DoneButton");
    VersusView& view = *Current<VersusView>();
    EXPECT_EQ(fighter::GameManager::I().player, c.player) << "saved " << c.saved;
    EXPECT_EQ(fighter::GameManager::I().npc, c.opponent) << "saved " << c.saved;
    EXPECT_EQ(view.currentIndex, c.player) << "saved " << c.saved;
    TapWhenOnTop("BackButton");
    ASSERT_TRUE(RunUntil([] { return !CoverUp() && OnTop("GoButton"); }, 120));
  }
}

TEST_F(FighterChoiceTest, ASavedFighterOutsideTheGridFallsBackToTheFirstOneOwned) {
  BootWithAds();
  fighter::DataManager::I().saveData.lastHeroChoose = 99;
  Open("ArcadeButton", "FightButton");
  ArcadeView& view = *Current<ArcadeView>();
  EXPECT_EQ(view.currentIndex, 0);
  // The fallback is also written to the save, replacing 99, before a fight is started.
  EXPECT_EQ(fighter::DataManager::I().saveData.lastHeroChoose, 0);
  TapWhenOnTop("FightButton");
  EXPECT_EQ(fighter::GameManager::I().player, 0);
}

TEST_F(FighterChoiceTest, VersusBackInTheSecondStepReturnsToThePlayersPick) {
  BootWithAds();
  fighter::DataManager::I().saveData.lastHeroChoose = 2;
  Open("VersusButton", "P1DoneButton");
  VersusView& view = *Current<VersusView>();
  TapWhenOnTop("P1DoneButton");
  EXPECT_FALSE(view.p1Choose);
  EXPECT_TRUE(OnTop("P2DoneButton"));
  // With the saved fighter 2 as player, the opponent starts at 0, so the index moves from 2 to 0
  // with the step.
  EXPECT_EQ(view.currentIndex, 0) << "the highlight is on the opponent";
  TapWhenOnTop(Cell(1));
  EXPECT_EQ(fighter::GameManager::I().npc, 1);
  EXPECT_EQ(fighter::GameManager::I().player, 2) << "the opponent's pick moved the player's";
  // The first Back undoes the step inside the same view; `view` therefore stays valid for the
  // checks below.
  TapWhenOnTop("BackButton");
  RunFrames(15);
  EXPECT_TRUE(view.p1Choose);
  EXPECT_TRUE(OnTop("P1DoneButton")) << "back left the view: " << WhatIsOnTop();
  EXPECT_EQ(view.currentIndex, 2);
  EXPECT_EQ(view.fighterList[2]->IMG_BG->sprite, view.fighterList[2]->SPR_ACTIVE);
}

TEST_F(FighterChoiceTest, TheStageCycleAndItsThumbnails) {
  BootWithAds();
  Open("ArcadeButton", "FightButton");
  ArcadeView& view = *Current<ArcadeView>();
  const int maps = fighter::ConfigDataManager::configBattleMap->count();
  ASSERT_EQ(maps, 4);
  ASSERT_EQ(view.tourmentImage.size(), 4u);
  EXPECT_EQ(view.stageName->text, "jungle") << "the stored name on entry";
  EXPECT_FLOAT_EQ(Scale(view, 0), 1.2f);
  struct Case {
    int thumbnail;
    int stage;
    int enlarged;  // -1: none
    const char* name;
  };
  // Picking stage 0 by thumbnail shows another name than entering on it. An index of 7 is outside
  // the 4 stages: the map becomes 0, and no thumbnail is enlarged, as none has that index.
  const Case cases[] = {{2, 2, 2, "desert"}, {0, 0, 0, "Juzel"}, {3, 3, 3, "harbour"}, {7, 0, -1, "Juzel"}};
  for (const Case& c : cases) {
    // Called directly because 7 has no thumbnail to tap.
    view.OnChangeStage(c.thumbnail);
    EXPECT_EQ(view.currentMap, c.stage) << "thumbnail " << c.thumbnail;
    EXPECT_EQ(fighter::GameManager::I().map, c.stage) << "thumbnail " << c.thumbnail;
    EXPECT_EQ(view.stageName->text, c.name) << "thumbnail " << c.thumbnail;
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(Scale(view, static_cast<std::size_t>(i)), i == c.enlarged ? 1.2f : 1.0f)
          << "thumbnail " << c.thumbnail << ", scale of " << i;
    }
  }
  // Puts the view on stage 3, the last, so that the next tap must wrap to 0 rather than go on to
  // 4.
  TapWhenOnTop("Stage3");
  TapWhenOnTop("StageButton");  // the plain cycle: from the last stage round to the first, stored name
  EXPECT_EQ(view.currentMap, 0);
  EXPECT_EQ(view.stageName->text, "jungle");
  TapWhenOnTop("StageButton");
  EXPECT_EQ(fighter::GameManager::I().map, 1);
}

}  // namespace
}  // namespace menustest
