/*
 * Checks that a rewarded video ends in exactly one of two outcomes: its grant runs, or its restore
 * does. Offer builds a request with counting callbacks, the test plays the network's reports and
 * closes by hand, and the counters are read after the late-report window. Refused offers are
 * covered too: they show a message and run neither callback.
 */
#include "menus/common/rewarded_video.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/boot/game_config.h"
#include "foundation/save/data_manager.h"
#include "tests/menus/menus_fixture.h"

namespace menustest {
namespace {

using fighter::RewardedVideo;

// The counters belong to the fixture and start at 0 for each test; a test that loops over cases
// has to reset them or account for the sum.
class RewardedVideoTest : public MenusTest {
 protected:
  /// Shows a video whose grant and restore are counted.
  bool Offer(RewardedVideo::Cap cap = RewardedVideo::Cap::Daily) {
    RewardedVideo::Offer offer;
    offer.cap = cap;
    offer.grant = [this] { ++grants; };
    offer.restore = [this] { ++restores; };
    return RewardedVideo::I().Show(std::move(offer));
  }
  int grants = 0;
  int restores = 0;
};

// Report and close can come in either order and more than once. A true in either of them is enough
// to grant, except for an early close, which says true but brings no report. Commas in the lambdas
// run the calls from left to right.
TEST_F(RewardedVideoTest, EachWayAVideoEndsGrantsOrRestoresExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(testsupport::HandAdsAdapter&)> end;
    int grants;
    int restores;
  };
  const Case cases[] = {
      {"watched: report true, close true", [](auto& a) { a.Watch(); }, 1, 0},
      {"report false, then close true", [](auto& a) { a.Report(false), a.ForgetReport(), a.Close(true); }, 1, 0},
      {"close true, then a late report false", [](auto& a) { a.Close(true), a.Report(false); }, 1, 0},
      {"report true twice", [](auto& a) { a.Report(true), a.Report(true), a.Close(true); }, 1, 0},
      {"early close: close true, no report", [](auto& a) { a.CloseEarly(); }, 0, 1},
      {"failed show: report false, close false", [](auto& a) { a.Report(false), a.Close(false); }, 0, 1},
      {"close false, then report false", [](auto& a) { a.Close(false), a.Report(false); }, 0, 1},
  };
  for (const Case& c : cases) {
    grants = restores = 0;
    ASSERT_TRUE(Offer()) << c.name;
    ASSERT_TRUE(ads->videoOpen()) << c.name;
    c.end(*ads);
    // A close without a report stays undecided until this window ends, so reading the counters
    // earlier would miss the restore.
    RunFor(RewardedVideo::kLateReportSeconds + 0.2);
    EXPECT_EQ(grants, c.grants) << c.name;
    EXPECT_EQ(restores, c.restores) << c.name;
    // Nothing may stay pending, because the next round starts a new offer on the same singleton.
    EXPECT_FALSE(RewardedVideo::I().pending()) << c.name;
    ads->ForgetReport();
  }
}

TEST_F(RewardedVideoTest, ARefusedShowRestoresOnTheNextFrameAndGrantsNothing) {
  // Ready, but the network refuses inside the call: close false, then reward (false, "", 0).
  ads->refuseShows = true;
  ASSERT_TRUE(Offer());
  // The refusal arrives inside Show, but the caller gets its return value before its restore runs.
  EXPECT_EQ(restores, 0) << "the restore waits for the next frame";
  RunFrames(2);
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(grants, 0);
}

TEST_F(RewardedVideoTest, ALateCallbackOfAnEarlierVideoDoesNothing) {
  ASSERT_TRUE(Offer());
  ads->CloseEarly();
  RunFor(RewardedVideo::kLateReportSeconds + 0.2);
  // ASSERT, because the rest makes sense only once the first video has been settled.
  ASSERT_EQ(restores, 1);
  ASSERT_TRUE(Offer());
  ads->Watch();
  EXPECT_EQ(grants, 1);
  // Still 1 from the first video: the second grants once and does not set off the earlier restore
  // again.
  EXPECT_EQ(restores, 1);
}

TEST_F(RewardedVideoTest, TheDailyCapAndAMissingVideoTellThePlayerAndAskForNothing) {
  struct Case {
    int watchedToday;
    bool ready;
    RewardedVideo::Cap cap;
    bool offered;
  };
  const int cap = fighter::GameConfig::MAX_VIEW_ADS_REWARD;
  // The last allowed view is one below the cap, and reaching the cap already refuses. Cap::None
  // ignores the count but still needs a loaded video.
  const Case cases[] = {
      {cap - 1, true, RewardedVideo::Cap::Daily, true},  {cap, true, RewardedVideo::Cap::Daily, false},
      {cap + 5, true, RewardedVideo::Cap::Daily, false}, {cap, true, RewardedVideo::Cap::None, true},
      {0, false, RewardedVideo::Cap::Daily, false},      {0, false, RewardedVideo::Cap::None, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.watchedToday) + (c.ready ? " ready" : " none ready") +
                             (c.cap == RewardedVideo::Cap::Daily ? " capped" : " uncapped");
    fighter::DataManager::I().saveData.rewardVideoView = c.watchedToday;
    ads->rewardLoaded = c.ready;
    // The adapter's counter runs on through the loop, so each case compares the difference.
    const int shows = ads->showRewardCalls;
    EXPECT_EQ(RewardedVideo::CanOffer(c.cap), c.offered) << name;
    EXPECT_EQ(Offer(c.cap), c.offered) << name;
    EXPECT_EQ(ads->showRewardCalls - shows, c.offered ? 1 : 0) << name;
    EXPECT_EQ(TopMessage(), c.offered ? "" : std::string(RewardedVideo::kNotAvailable)) << name;
    // The offered video has to be finished, or it would still be open when the next case asks for
    // one.
    if (c.offered) ads->Watch();
    fighter::DialogManager::Hide();
    RunFrames(2);
  }
  // A refused offer must not run restore either, since nothing was started that would need
  // undoing.
  EXPECT_EQ(restores, 0);
}

}  // namespace
}  // namespace menustest
