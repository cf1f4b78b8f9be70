/*
 * Checks the result view that follows a fight: which buttons and amounts it shows, and what
 * claiming, reviving and the rewarded videos do to the save. ShowResult sets the match state by
 * hand and switches to the view, so a case needs no played fight; IntoBattle has to run first, as
 * it boots the game and installs the ads adapter. The tests tap buttons by name, end the video
 * through `ads`, then read the player's balance, the reborn counter and the daily missions.
 * Several run a table of cases in one boot, so state carries over between cases unless a case sets
 * it.
 */
#include "menus/result/reward_view.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/manager/in_game_manager.h"
#include "foundation/match/game_manager.h"
#include "menus/common/rewarded_video.h"
#include "tests/menus/menus_road_fixture.h"

namespace menustest {
namespace {

using fighter::GameMode;
using fighter::RewardView;

class RewardViewTest : public MenusRoadTest {
 protected:
  /// Boots, taps into an arcade battle and lets its opening run.
  void IntoBattle() {
    BootWithAds();
    TapPlayAndOpen();
  }
  /// The result view as a fight ending so would show it: `beaten` survival opponents, `reborns` used.
  RewardView& ShowResult(bool won, GameMode mode, int beaten = 0, int reborns = 0) {
    fighter::GameManager& match = fighter::GameManager::I();
    match.ClearToMenu();
    match.gameMode = mode;
    for (int i = 0; i < beaten; ++i) match.NextEnemy();
    match.isWin = won;
    fighter::InGameManager::I().RebornCounter = reborns;
    // Goes through the empty view so that the result view is entered anew even when the case
    // before left it on top; what it shows depends on the match fields, so those are set first.
    fighter::ViewManager::SwitchView(fighter::ViewIndex::EmptyView);
    RunFrames(8);
    fighter::ViewManager::SwitchView(fighter::ViewIndex::RewardView);
    EXPECT_TRUE(RunUntil([] { return Current<RewardView>() != nullptr && !CoverUp(); }, 60));
    RunFrames(2);
    return *Current<RewardView>();
  }
  /// Which of the result's buttons show, as letters: C claim, M menu, P replay, V reborn video,
  /// D reborn diamonds.
  [[nodiscard]] static std::string Buttons(const RewardView& view) {
    // The letters are added in a fixed order, so a lost arcade fight gives MPVD whatever order the
    // view lays its buttons out in.
    std::string shown;
    if (Active(view.BTN_CLAIM)) shown += 'C';
    if (Active(view.BTN_MAIN_MENU)) shown += 'M';
    if (Active(view.BTN_REPLAY)) shown += 'P';
    if (Active(view.BTN_REBORN)) shown += 'V';
    if (Active(view.BTN_REBORN_DIAMOND)) shown += 'D';
    return shown;
  }
  [[nodiscard]] static int Mission(int id) {
    const auto* task = fighter::DataManager::I().saveData.dailyTask.Find(id);
    return task != nullptr ? task->number : 0;
  }
};

TEST_F(RewardViewTest, TheButtonsFollowTheResultTheModeTheRewardAndTheRebornsLeft) {
  struct Case {
    bool won;
    GameMode mode;
    int beaten;
    int reborns;
    const char* buttons;
    const char* reward;
  };
  // A win shows the claim alone. A loss offers the two revivals at 0, 1 and 2 reborns used and
  // drops them at 3. Survival goes by opponents beaten, not by the win flag: a loss after 2 shows
  // the claim with x200, a loss after none is treated as a plain defeat.
  const Case cases[] = {
      {true, GameMode::ARCADE, 0, 0, "C", "x100"},     {true, GameMode::VERSUS, 0, 2, "C", "x80"},
      {true, GameMode::TRANING, 0, 0, "C", "x0"},      {true, GameMode::SURVIVAL, 1, 0, "C", "x50"},
      {false, GameMode::ARCADE, 0, 0, "MPVD", "x0"},   {false, GameMode::ARCADE, 0, 2, "MPVD", "x0"},
      {false, GameMode::ARCADE, 0, 3, "MP", "x0"},     {false, GameMode::VERSUS, 0, 1, "MPVD", "x0"},
      {false, GameMode::SURVIVAL, 0, 0, "MPVD", "x0"}, {false, GameMode::SURVIVAL, 2, 0, "C", "x200"},
      {false, GameMode::SURVIVAL, 1, 3, "C", "x50"},
  };
  IntoBattle();
  for (const Case& c : cases) {
    const std::string name = std::string(c.won ? "win" : "loss") + " mode " + std::to_string(static_cast<int>(c.mode)) +
                             " beaten " + std::to_string(c.beaten) + " reborns " + std::to_string(c.reborns);
    const RewardView& view = ShowResult(c.won, c.mode, c.beaten, c.reborns);
    EXPECT_EQ(Buttons(view), c.buttons) << name;
    EXPECT_EQ(view.LBL_REWARD->text, c.reward) << name;
    EXPECT_EQ(view.LBL_BONUS->text, "x0") << name;
    EXPECT_EQ(view.titleText->text, c.won ? "VICTORY" : "DEFEAT") << name;
    HideDialogs();
  }
}

TEST_F(RewardViewTest, RebornByDiamondsNeedsFiveAndSpendsThemOnce) {
  struct Case {
    int diamonds;
    bool revived;
    int left;
  };
  // The price is 5: 4 diamonds stay 4 with a message, 5 become 0. With 12 a second payment would
  // be possible, so the 7 left shows that the double tap was charged once, where two charges would
  // leave 2.
  const Case cases[] = {{5, true, 0}, {4, false, 4}, {12, true, 7}};
  IntoBattle();
  for (const Case& c : cases) {
    fighter::DataManager::I().saveData.set_diamond(c.diamonds);
    ShowResult(false, GameMode::ARCADE);
    const int before = fighter::InGameManager::I().RebornCounter;
    TapWhenOnTop("RebornDiamondButton");
    (void)engine::UiQuery::Tap("RebornDiamondButton");  // a second tap in the same moment
    RunFrames(10);
    EXPECT_EQ(fighter::DataManager::I().diamond(), c.left) << c.diamonds;
    EXPECT_EQ(fighter::InGameManager::I().RebornCounter, before + (c.revived ? 1 : 0)) << c.diamonds;
    if (c.revived) {
      EXPECT_EQ(Current<RewardView>(), nullptr) << "the result stays over the revived fight";
    } else {
      EXPECT_EQ(TopMessage(), "Don't have enought diamond!!");
    }
    HideDialogs();
  }
}

TEST_F(RewardViewTest, RebornByVideoCountsTheVideoAndAnUnpaidVideoBringsTheResultBack) {
  IntoBattle();
  ShowResult(false, GameMode::ARCADE);
  // Closed early, refused, failed: the result comes back as it was, never an empty screen.
  const char* const endings[] = {"closed early", "refused"};
  for (const char* ending : endings) {
    TapWhenOnTop("RebornButton");
    ASSERT_TRUE(ads->videoOpen()) << ending;
    if (std::string(ending) == "closed early") {
      ads->CloseEarly();
    } else {
      ads->Close(false);
    }
    ads->ForgetReport();
    RunFor(fighter::RewardedVideo::kLateReportSeconds + 0.3);  // past the wait for a late report
    ASSERT_TRUE(RunUntil([] { return Current<RewardView>() != nullptr && OnTop("RebornButton"); }, 90))
        << ending << ": " << WhatIsOnTop();
    EXPECT_TRUE(OnTop("MainMenuButton")) << ending;
    EXPECT_EQ(fighter::InGameManager::I().RebornCounter, 0) << ending;
    // Showing the result counted the arcade mission once, to 1; a return from the video that ran
    // the counting again would make it 2.
    EXPECT_EQ(Mission(1 + 1), 1) << "the result was counted again on its way back";
  }
  TapWhenOnTop("RebornButton");
  ads->Watch();
  RunFrames(10);
  EXPECT_EQ(fighter::InGameManager::I().RebornCounter, 1);
  EXPECT_EQ(fighter::DataManager::I().saveData.rewardVideoView, 1);
  EXPECT_EQ(Mission(4), 1) << "the video mission";
  EXPECT_EQ(Current<RewardView>(), nullptr);
}

TEST_F(RewardViewTest, NoVideoOrTheCapMakesRebornByVideoSayAdsNotAvailable) {
  IntoBattle();
  ShowResult(false, GameMode::ARCADE);
  // Twenty videos is the day's cap here; the count is set after the result shows, so the refusal
  // is decided at the tap.
  fighter::DataManager::I().saveData.rewardVideoView = 20;
  TapWhenOnTop("RebornButton");
  EXPECT_EQ(TopMessage(), "Ads not available! Please come back later!");
  EXPECT_EQ(ads->showRewardCalls, 0);
}

TEST_F(RewardViewTest, ClaimPaysOnceAtOnceOrTwiceAfterTheDoublingVideo) {
  struct Case {
    const char* name;
    int watchedToday;
    const char* choice;  // in the offer; nullptr: no offer is made
    bool watch;
    int paid;
  };
  const Case cases[] = {{"cap reached", 20, nullptr, false, 100},
                        {"claim in the offer", 0, "CloseButton", false, 100},
                        {"watched", 0, "OptionButton", true, 200}};
  for (const Case& c : cases) {
    // Starts each case from a new install, so the balance, the video count and the first-win
    // rating request are the same; IntoBattle then puts a new adapter behind `ads`.
    ReinstallEngine();
    IntoBattle();
    fighter::DataManager::I().saveData.rewardVideoView = c.watchedToday;
    const int ruma = fighter::DataManager::I().ruma();
    ShowResult(true, GameMode::ARCADE);
    HideDialogs();  // the rating request of a first win
    TapWhenOnTop("ClaimButton");
    if (c.choice != nullptr) {
      EXPECT_EQ(TopOffer(), "Watch ads to x2 your reward (100x2 Ruma)!!") << c.name;
      TapWhenOnTop(c.choice);
      if (c.watch) {
        ASSERT_TRUE(ads->videoOpen()) << c.name;
        EXPECT_EQ(fighter::DataManager::I().saveData.rewardVideoView, 1) << "counted when asked for";
        ads->Watch();
      }
    } else {
      EXPECT_EQ(TopOffer(), "") << c.name;
    }
    // Checked twice: here the payment must already be made, and after the way back to the menu the
    // same sum shows that no second one followed.
    EXPECT_EQ(fighter::DataManager::I().ruma(), ruma + c.paid) << c.name;
    ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 600)) << c.name << ": " << WhatIsOnTop();
    EXPECT_EQ(fighter::DataManager::I().ruma(), ruma + c.paid) << c.name << ": paid twice";
  }
}

TEST_F(RewardViewTest, AnUnwatchedDoublingVideoLeavesTheClaimStanding) {
  IntoBattle();
  const int ruma = fighter::DataManager::I().ruma();
  ShowResult(true, GameMode::ARCADE);
  HideDialogs();
  TapWhenOnTop("ClaimButton");
  TapWhenOnTop("OptionButton");
  ads->CloseEarly();
  // Waits past the time in which a late report could still pay; after it the balance must be
  // unmoved and the claim button must still work.
  RunFor(fighter::RewardedVideo::kLateReportSeconds + 0.2);
  EXPECT_EQ(fighter::DataManager::I().ruma(), ruma);
  ads->rewardLoaded = false;  // gone now: claiming pays the single reward
  TapWhenOnTop("ClaimButton");
  EXPECT_EQ(fighter::DataManager::I().ruma(), ruma + 100);
}

TEST_F(RewardViewTest, TheRatingRequestComesOnWinsOneFourSevenAndTen) {
  IntoBattle();
  std::string asked;
  // The wins add up in one save: the request comes at 1 and then at each third win up to 10. Win
  // 13 would be the next in that step, and the loop runs that far to show that it stays away.
  for (int win = 1; win <= 13; ++win) {
    ShowResult(true, GameMode::ARCADE);
    if (engine::UiQuery::IsVisible("RatingDialog")) asked += std::to_string(win) + " ";
    HideDialogs();
  }
  EXPECT_EQ(asked, "1 4 7 10 ");
  EXPECT_EQ(fighter::DataManager::I().saveData.ratingCounter, 12);
  ShowResult(false, GameMode::ARCADE);
  EXPECT_FALSE(engine::UiQuery::IsVisible("RatingDialog")) << "a loss asks for a rating";
}

TEST_F(RewardViewTest, EachModeCountsItsDailyMissionAndTrainingCountsNone) {
  struct Case {
    GameMode mode;
    bool won;
    int mission;  // 0: none
  };
  const Case cases[] = {{GameMode::VERSUS, true, 1},
                        {GameMode::ARCADE, false, 2},
                        {GameMode::SURVIVAL, false, 3},
                        {GameMode::TRANING, true, 0},
                        {GameMode::TRANING, false, 0}};
  IntoBattle();
  for (const Case& c : cases) {
    // Differences are compared since earlier cases have moved the counters. Mission id 1 sits at
    // index 0, and id 4, the video mission, matches no case, so it must stay put throughout.
    const int before[] = {Mission(1), Mission(2), Mission(3), Mission(4)};
    ShowResult(c.won, c.mode);
    for (int id = 1; id <= 4; ++id) {
      EXPECT_EQ(Mission(id), before[id - 1] + (id == c.mission ? 1 : 0))
          << "mode " << static_cast<int>(c.mode) << ", mission " << id;
    }
    HideDialogs();
  }
}

}  // namespace
}  // namespace menustest
