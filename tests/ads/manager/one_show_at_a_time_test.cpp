// The manager between an adapter and the caller: one show at a time, one close
// per request, at most one reward, and a watchdog for the close that never comes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/app_settings.h"
#include "tests/support/ads_manager_fixture.h"

namespace adstest {
namespace {

// Every test in this suite runs with a watchdog of two seconds. The waits passed to RunFor and the
// "after 2 s" in the expected log line depend on that number, so they have to change together.
class OneShowAtATime : public AdsManagerTest {
 protected:
  OneShowAtATime() {
    // The full settings are copied and one key is replaced, so everything else the manager reads
    // keeps its configured value.
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"]["show_watchdog_seconds"] = 2;
    UseSettings(all);
    // An absent key would read as 15. The tests start shows back to back, so the stored text has
    // to say 0.
    engine::PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
  }
};

TEST_F(OneShowAtATime, AnyRequestWhileAShowIsOpenIsRefusedAtOnce) {
  struct Case {
    const char* name;
    bool firstRewarded;
    bool secondRewarded;
  };
  const Case cases[] = {{"interstitial, then interstitial", false, false},
                        {"interstitial, then rewarded", false, true},
                        {"rewarded, then interstitial", true, false},
                        {"rewarded, then rewarded", true, true}};
  for (const Case& c : cases) {
    // Each case ends with the `after` show still open. Without a restart the next case's first
    // request would be refused, and the adapters of earlier cases would pile up.
    RestartEngine();
    auto& manager = Started();
    // Two networks with everything loaded: the second request would find one.
    auto& first = AddAdapter(AdvertiserType::Admob);
    auto& other = AddAdapter(AdvertiserType::Vungle);
    for (auto* adapter : {&first, &other}) adapter->interLoaded = adapter->rewardLoaded = true;

    ShowResult opened;
    ShowResult refused;
    // Only the rewarded path passes a reward callback, so an interstitial result must keep
    // rewardCalls at 0.
    auto request = [&manager](bool rewarded, ShowResult& result) {
      if (rewarded) {
        manager.ShowRewardedVideo(result.Callback(), result.Reward(), false);
      } else {
        manager.ShowInterstitial(result.Callback(), false);
      }
    };
    request(c.firstRewarded, opened);
    EXPECT_TRUE(manager.ShowIsOpen()) << c.name;
    request(c.secondRewarded, refused);
    // The engine is not run between the request and this check, so the refusal has to arrive
    // during the call itself and not on a later tick.
    EXPECT_EQ(refused.calls, 1) << c.name;
    EXPECT_EQ(refused.success, false) << c.name;
    // A refused rewarded request is answered twice over: one failed close and one failed reward. A
    // caller waiting on either callback is released.
    EXPECT_EQ(refused.rewardCalls, c.secondRewarded ? 1 : 0) << c.name;
    if (c.secondRewarded) {
      EXPECT_EQ(refused.rewardSuccess, false) << c.name;
    }
    EXPECT_EQ(other.showInterCalls + other.showRewardCalls, 0) << c.name << ": no adapter was asked";
    EXPECT_EQ(opened.calls, 0) << c.name << ": the open show is untouched";

    // The close has to match the kind of show that was opened. In "interstitial, then rewarded"
    // the first adapter closes an interstitial, although the refused request was for a reward.
    if (c.firstRewarded) {
      first.FinishReward();
    } else {
      first.CloseInter();
    }
    EXPECT_EQ(opened.calls, 1) << c.name;
    EXPECT_EQ(opened.success, true) << c.name;
    EXPECT_FALSE(manager.ShowIsOpen()) << c.name;
    ShowResult after;
    request(c.secondRewarded, after);
    // Zero calls means that the show is pending. A refusal would already have counted one, as it
    // did for `refused`.
    EXPECT_EQ(after.calls, 0) << c.name << ": once closed, the next show is handed over";
    EXPECT_TRUE(manager.ShowIsOpen()) << c.name;
  }
}

TEST_F(OneShowAtATime, RepeatedAndLateReportsReachTheCallerOnce) {
  auto& manager = Started();
  auto& adapter = AddAdapter();
  adapter.rewardLoaded = true;
  ShowOrder order;
  manager.ShowRewardedVideo(order.Close(), order.Reward(), false);
  // Both handlers are kept as local copies, so they can be called again after the manager has
  // finished with the show.
  const AdsEventHandler close = adapter.heldClose();
  const RewardEventHandler reward = adapter.heldReward();
  reward(true, "coin", 2.0f);
  reward(true, "coin", 2.0f);  // a network that grants twice
  close(true);
  close(true);                 // and closes twice
  reward(true, "coin", 2.0f);  // and grants after the close
  // ShowOrder keeps one line per callback in order of arrival. Five reports go in and two lines
  // come out: the first reward and the first close.
  EXPECT_EQ(order.lines, (std::vector<std::string>{"reward true coin 2", "close true"}));
  EXPECT_FALSE(manager.ShowIsOpen());
}

TEST_F(OneShowAtATime, ARewardAfterTheCloseCountsUntilTheNextShowStarts) {
  auto& manager = Started();
  auto& adapter = AddAdapter();
  adapter.rewardLoaded = true;
  ShowOrder first;
  manager.ShowRewardedVideo(first.Close(), first.Reward(), false);
  const RewardEventHandler firstReward = adapter.heldReward();
  adapter.heldClose()(true);
  // The first report decides, even when it is a refusal: the granted reward on the next line is
  // dropped and cannot overturn it.
  firstReward(false, "coin", 1.0f);  // after the close, as ironSource may send it
  firstReward(true, "coin", 1.0f);   // but only once
  EXPECT_EQ(first.lines, (std::vector<std::string>{"close true", "reward false coin 1"}));

  adapter.AbandonShow();  // the scripted adapter lets go of the first show, silently
  adapter.rewardLoaded = true;
  ShowOrder second;
  manager.ShowRewardedVideo(second.Close(), second.Reward(), false);
  const RewardEventHandler secondReward = adapter.heldReward();
  // This show closes as a success with no reward yet, and no refusal is made up for it. The
  // expected list below therefore holds the close alone.
  adapter.heldClose()(true);
  adapter.AbandonShow();
  adapter.rewardLoaded = true;
  // This request serves only to start another show, which ends the time in which the second show's
  // reward still counts. It also runs the manager with null callbacks.
  manager.ShowRewardedVideo(nullptr, nullptr, false);  // the next show starts
  secondReward(true, "coin", 1.0f);
  EXPECT_EQ(second.lines, (std::vector<std::string>{"close true"})) << "too late: another show has started";
}

TEST_F(OneShowAtATime, AFailedRewardedShowWithoutARewardReportGetsTheRefusalReward) {
  auto& manager = Started();
  auto& adapter = AddAdapter();
  adapter.rewardLoaded = true;
  ShowOrder order;
  manager.ShowRewardedVideo(order.Close(), order.Reward(), false);
  adapter.heldClose()(false);  // a network that reports only the failed close
  // The manager adds the reward line itself, after the close. The two spaces come from an empty
  // reward name between "false" and the amount 0.
  EXPECT_EQ(order.lines, (std::vector<std::string>{"close false", "reward false  0"}));
}

TEST_F(OneShowAtATime, TheWatchdogEndsAShowWhoseCloseNeverComesThenFreesTheAdapter) {
  for (const bool rewarded : {false, true}) {
    RestartEngine();
    auto& manager = Started();
    auto& adapter = AddAdapter();
    adapter.interLoaded = adapter.rewardLoaded = true;
    ShowOrder order;
    if (rewarded) {
      manager.ShowRewardedVideo(order.Close(), order.Reward(), false);
    } else {
      manager.ShowInterstitial(order.Close(), false);
    }
    // Taken while the show is open, so the test can play a network that answers after the watchdog
    // has given up.
    const AdsEventHandler lateClose = adapter.heldClose();
    // 1.9 s lies just under the limit of 2, and the further 0.2 s brings the total to 2.1, just
    // past it.
    RunFor(1.9);
    EXPECT_TRUE(order.lines.empty()) << rewarded << ": not before its time";
    RunFor(0.2);
    const std::vector<std::string> failed =
        rewarded ? std::vector<std::string>{"close false", "reward false  0"} : std::vector<std::string>{"close false"};
    EXPECT_EQ(order.lines, failed) << rewarded;
    // Ending the show for the caller is not enough. The adapter must be told to let go as well, or
    // it could not take the next show at the end of this loop.
    EXPECT_EQ(adapter.abandonCalls, 1) << rewarded;
    EXPECT_FALSE(manager.ShowIsOpen()) << rewarded;
    EXPECT_TRUE(LogContains("[error] Google: AdsManager Admob show never closed after 2 s: ended as failed"));

    lateClose(true);  // the network wakes up
    // Three more seconds exceed a whole watchdog period, so a timer that was still running would
    // show up as an extra line.
    RunFor(3.0);
    EXPECT_EQ(order.lines, failed) << rewarded << ": the late close and the watchdog answer only once";

    ShowResult next;
    if (rewarded) {
      manager.ShowRewardedVideo(next.Callback(), next.Reward(), false);
      adapter.FinishReward();
    } else {
      manager.ShowInterstitial(next.Callback(), false);
      adapter.CloseInter();
    }
    EXPECT_EQ(next.success, true) << rewarded << ": the adapter took the next show";
  }
}

TEST_F(OneShowAtATime, AShowThatClosesInTimeIsNotEndedByTheWatchdog) {
  auto& manager = Started();
  auto& adapter = AddAdapter();
  adapter.interLoaded = true;
  ShowResult shown;
  manager.ShowInterstitial(shown.Callback(), false);
  // The close comes at 1 s and the run goes on to 4 s, well past the limit of 2. A watchdog left
  // armed by the close would fire in between and raise calls or abandonCalls.
  RunFor(1.0);
  adapter.CloseInter();
  RunFor(3.0);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_EQ(adapter.abandonCalls, 0);
}

}  // namespace
}  // namespace adstest
