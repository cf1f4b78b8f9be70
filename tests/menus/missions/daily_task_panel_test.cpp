/*
 * Plays the daily mission panel through a booted menu: progress is written straight into the saved
 * data, the panel is opened again so that its rows read it, and buttons are tapped by name. A
 * hand-driven ads adapter placed first in the manager's list lets a test decide how a rewarded
 * video ends. The checks then compare what the rows show with what the save holds. Order matters:
 * counts made before ReopenAndOpenPanel are the ones the opened panel is expected to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/ui/button.h"
#include "foundation/config/config_data_manager.h"
#include "menus/common/rewarded_video.h"
#include "menus/missions/daily_task_type.h"
#include "navigation/dialogs/message_dialog.h"
#include "tests/menus/main/booted_menu.h"
#include "tests/support/hand_ads_adapter.h"

namespace fighter {
namespace {

class DailyMissions : public menutest::BootedMenu {
 protected:
  DailyMissions() {
    BootToMenu();
    // The boot has started the ads SDK with its networks; this one goes first, so it is asked.
    auto adapter = std::make_unique<testsupport::HandAdsAdapter>();
    // The raw pointer is taken before the move below empties `adapter`; it stays usable as long as
    // the manager's list keeps the element.
    ads = adapter.get();
    auto& networks = BaseMobileAdsSDKManager::Instance().AdsManagerList();
    networks.insert(networks.begin(), std::move(adapter));
    // The first row pays 20 ruma, as the doubling case reads.
    ConfigDataManager::configDailyMission->records[0].reward = 20;
  }

  /// The menu walks in again (the panel refills), then the panel is opened.
  void ReopenAndOpenPanel() {
    ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr);
    RunFrames(6);
    // ASSERT needs a function returning void, and a failure here leaves this helper while the
    // calling test runs on.
    ASSERT_TRUE(SettleOn(ViewIndex::MenuView));
    ASSERT_TRUE(Tap("MissionsButton"));
    RunFor(0.5);
  }
  static engine::GameObject& Row(int i) { return *engine::UiQuery::FindByName("Task" + std::to_string(i)); }
  static std::string RowText(int i, const char* label) {
    // The label is looked up inside the row, because the rows share label names such as Progress
    // and Text. Call it with the panel open: the found objects are used directly.
    return engine::UiQuery::FindByName(Row(i), label)->GetComponent<engine::Text>()->text;
  }
  static bool Usable(const std::string& button) {
    return engine::UiQuery::FindByName(button)->GetComponent<engine::Button>()->IsInteractable();
  }
  static std::string Claim(int i) { return "Task" + std::to_string(i) + "Claim"; }
  // Goes to the data manager directly, as if a fight had been finished, so the tests refill the
  // panel afterwards.
  static void Count(DailyTaskType id, int n) { DataManager::I().UpdateDailyMission(static_cast<int>(id), n); }
  static int Counted(DailyTaskType id) { return DataManager::I().GetDailyMission(static_cast<int>(id)).number; }
  static std::string TopMessage() {
    auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    return dialog != nullptr && dialog->msg ? dialog->msg->text : std::string();
  }
  /// Every mission brought to its target.
  static void FinishAll() {
    for (const auto& row : ConfigDataManager::configDailyMission->records) {
      DataManager::I().UpdateDailyMission(row.id, row.target);
    }
  }

  testsupport::HandAdsAdapter* ads = nullptr;  ///< owned by the ads manager
};

// Five versus fights against a target of 3 must read 3/3, not 5/3, while one arcade fight of 3
// leaves its claim button unusable. The button says CLAIM in both states, so usability is checked
// apart from the text.
TEST_F(DailyMissions, ProgressIsCappedAtTheTargetAndOnlyAFinishedMissionCanBeClaimed) {
  Count(DailyTaskType::VERSUS, 5);    // target 3
  Count(DailyTaskType::ARCADE, 1);    // target 3
  Count(DailyTaskType::SURVIVAL, 2);  // target 2
  ReopenAndOpenPanel();
  const struct {
    int row;
    const char* progress;
    bool claimable;
  } rows[] = {{0, "PROGRESS: 3/3", true},
              {1, "PROGRESS: 1/3", false},
              {2, "PROGRESS: 2/2", true},
              {3, "PROGRESS: 0/2", false},
              {4, "PROGRESS: 0/4", false}};
  for (const auto& row : rows) {
    EXPECT_EQ(RowText(row.row, "Progress"), row.progress) << row.row;
    EXPECT_EQ(Usable(Claim(row.row)), row.claimable) << row.row;
    EXPECT_EQ(RowText(row.row, "Text"), "CLAIM") << row.row;
  }
  EXPECT_EQ(RowText(0, "Description"), "Play 3 fights in Versus mode");
  EXPECT_FALSE(Tap(Claim(1)));  // unfinished: the tap does nothing
}

TEST_F(DailyMissions, DoublingPaysTwiceAndEveryClaimCountsTowardCompleteAll) {
  Count(DailyTaskType::VERSUS, 3);
  ReopenAndOpenPanel();
  EXPECT_EQ(RowText(0, "Reward"), "x20");
  ASSERT_TRUE(Tap("DoubleRewardButton"));
  ASSERT_TRUE(ads->videoOpen());
  ads->Watch();
  RunFrames(2);
  EXPECT_TRUE(DataManager::I().saveData.doubleDailyTaskReward);
  EXPECT_EQ(DataManager::I().saveData.rewardVideoView, 1);
  EXPECT_EQ(RowText(0, "Reward"), "x40");
  EXPECT_FALSE(Usable("DoubleRewardButton"));

  // Read after the video, so the difference covers the claim alone: the base reward of 20,
  // doubled, adds 40.
  const int ruma = DataManager::I().ruma();
  ASSERT_TRUE(Tap(Claim(0)));
  EXPECT_EQ(DataManager::I().ruma(), ruma + 40);
  // The claim itself is a step of the complete-all mission: its count goes from 0 to 1.
  EXPECT_EQ(Counted(DailyTaskType::COMPLETE_ALL), 1);
  EXPECT_EQ(RowText(0, "Text"), "CLAIMED");
  EXPECT_EQ(RowText(0, "Progress"), "PROGRESS: 3/3");
  EXPECT_FALSE(Usable(Claim(0)));
}

TEST_F(DailyMissions, AFreshSetOnlyWhenAllAreClaimedAndOnceADay) {
  FinishAll();
  // A value other than 0 makes the reset visible: 5 goes to 0 and the new video makes it 1, where
  // a count carried on would be 6.
  DataManager::I().saveData.rewardVideoView = 5;
  ReopenAndOpenPanel();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Usable("RefreshTaskButton")) << "with " << i << " claimed";
    ASSERT_TRUE(Tap(Claim(i)));
  }
  ASSERT_TRUE(Tap(Claim(4)));  // COMPLETE_ALL reached 4 with the other claims
  EXPECT_TRUE(Usable("RefreshTaskButton"));
  // Set by hand so that the fresh set has a doubling to clear.
  DataManager::I().saveData.doubleDailyTaskReward = true;
  ASSERT_TRUE(Tap("RefreshTaskButton"));
  ads->Watch();
  RunFrames(2);
  const GameSaveData& save = DataManager::I().saveData;
  EXPECT_TRUE(save.refreshDailyTaskReward);
  EXPECT_FALSE(save.doubleDailyTaskReward);
  EXPECT_EQ(save.rewardVideoView, 1);  // the count started over, then this video was counted
  EXPECT_EQ(RowText(0, "Progress"), "PROGRESS: 0/3");
  EXPECT_EQ(RowText(0, "Text"), "CLAIM");
  EXPECT_TRUE(Usable("DoubleRewardButton"));

  FinishAll();  // the same day: everything claimed again, still no second fresh set
  ReopenAndOpenPanel();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap(Claim(i))) << i;
  EXPECT_FALSE(Usable("RefreshTaskButton"));
}

TEST_F(DailyMissions, AVideoThatEndsWithoutPayingLeavesThePanelUsable) {
  ReopenAndOpenPanel();
  ASSERT_TRUE(Tap("DoubleRewardButton"));
  ads->CloseEarly();
  RunFor(1.0);  // the late-report wait passes
  EXPECT_FALSE(DataManager::I().saveData.doubleDailyTaskReward);
  EXPECT_EQ(DataManager::I().saveData.rewardVideoView, 0);
  EXPECT_TRUE(Usable("DoubleRewardButton"));

  ASSERT_TRUE(Tap("DoubleRewardButton"));  // asked again: a second video, and this one pays
  EXPECT_EQ(ads->showRewardCalls, 2);
  ads->Report(false);  // a report arrives: it grants whatever its flag says
  ads->ForgetReport();
  ads->Close(true);
  RunFrames(2);
  EXPECT_TRUE(DataManager::I().saveData.doubleDailyTaskReward);
  EXPECT_EQ(DataManager::I().saveData.rewardVideoView, 1);
}

TEST_F(DailyMissions, TheDaysCapOfVideosTellsThePlayer) {
  ReopenAndOpenPanel();
  // Set after the panel is open: the cap is thus met at the tap, not when the panel is filled, and
  // the button still takes the tap.
  DataManager::I().saveData.rewardVideoView = 20;
  ASSERT_TRUE(Tap("DoubleRewardButton"));
  RunFrames(1);
  EXPECT_EQ(TopMessage(), RewardedVideo::kNotAvailable);
  EXPECT_EQ(ads->showRewardCalls, 0);
  EXPECT_FALSE(DataManager::I().saveData.doubleDailyTaskReward);
}

}  // namespace
}  // namespace fighter
