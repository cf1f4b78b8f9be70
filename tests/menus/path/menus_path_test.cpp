// The player's whole way round, from a fresh data folder, tapped as a finger
// would: the main menu, the mode choice, the fighter and stage choice, the
// boosters, the face-off and a fight that the player wins; the result view's
// claim; back on the mode choice. Then a second fight that the player loses,
// comes back from once by paying diamonds and once by watching a video, loses
// again and leaves for the menu. Every step checks the view on top and that
// its button takes the tap; the saved state's ruma and diamonds move by
// exactly the reward and the price.

#include <gtest/gtest.h>

#include "battle/manager/in_game_manager.h"
#include "foundation/match/game_manager.h"
#include "menus/result/reward_view.h"
#include "tests/menus/menus_road_fixture.h"

namespace menustest {
namespace {

class MenusPath : public MenusRoadTest {
 protected:
  /// The fight goes on after a revival: no result view, no cover, the fighters standing again.
  void ExpectTheFightGoesOn(const char* how) {
    RunFrames(10);
    EXPECT_EQ(Current<fighter::RewardView>(), nullptr) << how << ": the result stays up";
    EXPECT_FALSE(CoverUp()) << how;
    EXPECT_FALSE(fighter::InGameManager::I().fightOver()) << how << ": the fight did not open again";
    RunFor(3.6);  // the opening again
  }
};

TEST_F(MenusPath, WinClaimThenLoseReviveTwiceAndLeave) {
  BootWithAds();
  fighter::DataManager::I().AddDiamond(12);  // as a purchase would: enough for one revival
  const int ruma0 = fighter::DataManager::I().ruma();
  const int diamonds0 = fighter::DataManager::I().diamond();
  ASSERT_GE(diamonds0, fighter::RewardView::kRebornDiamonds) << "a new player's first day brings diamonds";

  // ---- the first fight: won, claimed once (no doubling)
  TapPlayAndOpen();
  EXPECT_EQ(fighter::GameManager::I().gameMode, fighter::GameMode::ARCADE);
  WinTheFight();
  AwaitResult();
  ASSERT_TRUE(OnTop("ClaimButton"));
  EXPECT_EQ(engine::UiQuery::TextOf("Title"), "VICTORY");
  const int reward = fighter::GameManager::I().GetRumaeReward();
  EXPECT_EQ(reward, 100);
  TapWhenOnTop("ClaimButton");
  ASSERT_EQ(TopOffer(), "Watch ads to x2 your reward (100x2 Ruma)!!");
  TapWhenOnTop("CloseButton");  // "Claim"
  ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 900)) << WhatIsOnTop();
  EXPECT_TRUE(OnTop("GoButton")) << "a claimed result comes back to the mode choice";
  EXPECT_EQ(fighter::DataManager::I().ruma(), ruma0 + reward);

  // ---- the second fight: lost, revived by diamonds, lost, revived by video, lost, left
  TapPlayAndOpen();
  FightToTheEnd({});
  ASSERT_FALSE(fighter::GameManager::I().isWin);
  AwaitResult();
  EXPECT_TRUE(OnTop("RebornButton") && OnTop("RebornDiamondButton") && OnTop("MainMenuButton"));
  TapWhenOnTop("RebornDiamondButton");
  ExpectTheFightGoesOn("by diamonds");
  EXPECT_EQ(fighter::DataManager::I().diamond(), diamonds0 - fighter::RewardView::kRebornDiamonds);

  FightToTheEnd({});
  AwaitResult();
  TapWhenOnTop("RebornButton");
  ASSERT_TRUE(ads->videoOpen()) << "no video after the reborn button";
  ads->Watch();
  ExpectTheFightGoesOn("by video");
  EXPECT_EQ(fighter::InGameManager::I().RebornCounter, 2);

  FightToTheEnd({});
  AwaitResult();
  TapWhenOnTop("MainMenuButton");
  ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 900)) << WhatIsOnTop();
  EXPECT_TRUE(OnTop("GoButton"));
  ExpectNoErrorsOnTheRoad();

  // ---- what was saved: read back by a relaunched game
  RestartEngine();
  fighter::DataManager::I().LoadSaveGameData();
  const fighter::DataManager& data = fighter::DataManager::I();
  EXPECT_EQ(data.ruma(), ruma0 + reward) << "a loss paid something, or the claim was lost";
  EXPECT_EQ(data.diamond(), diamonds0 - fighter::RewardView::kRebornDiamonds);
  EXPECT_EQ(data.saveData.rewardVideoView, 1) << "the reborn video";
  const auto* arcade = data.saveData.dailyTask.Find(2);
  ASSERT_NE(arcade, nullptr);
  EXPECT_EQ(arcade->number, 4) << "every result of an arcade fight counts: the win and three falls";
}

}  // namespace
}  // namespace menustest
