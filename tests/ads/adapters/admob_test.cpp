/*
 * Checks the AdMob adapter's banner, interstitial and rewarded parts against a scripted ad
 * network. Each part has its own id and can be off while the others work, and tests use that to
 * direct queued loads to a single kind. Preferences and scripts must be set after Fresh and before
 * Make, because Make constructs the adapter and lets its first loads and retries run out. Show
 * results are then followed through taps, frames and time. The last test leaves Make aside and
 * puts adapters in the manager's own list, to check who outlives whom.
 */
#include <gtest/gtest.h>

#include "ads/adapters/admob/admob_manager.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::ShowEnd;
using engine::UiQuery;

class AdmobAdapter : public AdapterTest {
 protected:
  // The ids are banner, interstitial and rewarded, in that order, and 7 is the weight. On return
  // the first loads have ended, including retries of quick failures.
  std::unique_ptr<AdmobManager> Make(std::vector<std::string> ids = {"ban", "int", "rew"}) {
    auto adapter = std::make_unique<AdmobManager>(Entry(AdvertiserType::Admob, ids, 7));
    Settle();
    return adapter;
  }
};

// Each case spoils one slot of an otherwise valid list. The weight must stay 7, as the adapter is
// still of use for its other two kinds.
TEST_F(AdmobAdapter, BlankOrDisabledIdSwitchesOnlyThatKindOff) {
  const BlankIdCase cases[] = {
      {0, "", "AdmobBaner is blank."},
      {0, "disable", "AdmobBaner is blank."},
      {1, "  ", "AdmobInter Interstitial is blank."},
      {1, "disable", "AdmobInter Interstitial is blank."},
      {2, "", "AdmobReward REWARD_ID is blank."},
      {2, "disable", "AdmobReward REWARD_ID is blank."},
  };
  for (const BlankIdCase& c : cases) {
    std::vector<std::string> ids = {"ban", "int", "rew"};
    ids[c.slot] = c.id;
    Fresh();
    auto adapter = Make(ids);
    ExpectOnlyThatKindOff(*adapter, c);
    EXPECT_EQ(adapter->Weight(), 7);
    EXPECT_EQ(adapter->IsAdsType(), AdvertiserType::Admob);
  }
}

// A banner that is switched off still accepts the call: it logs an error and returns false.
TEST_F(AdmobAdapter, BlankBannerShowLogsAndFails) {
  auto adapter = Make({"disable", "int", "rew"});
  EXPECT_FALSE(adapter->ShowBanner());
  EXPECT_TRUE(LogContains("[error] Google: AdmobBanner not loaded. Click load to request an ad."));
}

// The first load is not counted as a retry, so a limit of n allows n + 1 loads in a row. The final
// error line appears only when the limit is spent.
TEST_F(AdmobAdapter, FailedLoadsRetryUpToMaxRetryAdsAndResetOnSuccess) {
  struct Case {
    const char* name;
    std::vector<bool> fills;  // each load's end, in order
    int maxRetry;
    int expectedLoads;
    int retryLines;
    bool finalLine;
  };
  // With a limit of 3, four failures give 4 loads, 3 retry lines and the final error. With a limit
  // of 1, a failure followed by a fill gives 2 loads, 1 retry line and no final error.
  const Case cases[] = {
      {"two failures, one retry", {false, false}, 1, 2, 1, true},
      {"success resets the count", {false, true}, 1, 2, 1, false},
      {"no retries allowed", {false}, 0, 1, 0, true},
      {"three retries", {false, false, false, false}, 3, 4, 3, true},
  };
  for (const Case& c : cases) {
    // Both kinds must follow the same rule, though their log texts differ.
    for (const char* kind : {"inter", "reward"}) {
      Fresh();
      StorePref::SetIntText(StorePref::MAX_RETRY_ADS, c.maxRetry);
      const bool inter = std::string(kind) == "inter";
      for (bool fill : c.fills) Script("admob").QueueLoad({fill, "Network Error", 0.1});
      // The banner is off, so every scripted load goes to the kind under test.
      auto adapter = Make({"disable", inter ? "int" : "", inter ? "" : "rew"});
      // A request too many would raise this number even if it filled, so it also catches a retry
      // made after a success.
      EXPECT_EQ(Script("admob").loadsAsked, c.expectedLoads) << c.name << " " << kind;
      const std::string retry = inter ? "AdmobInter FailedToLoad -> Retry " : "AdmobReward Failed -> Retry ";
      EXPECT_EQ(CountLog(retry), c.retryLines) << c.name << " " << kind;
      const std::string last = inter ? "[error] AdmobInter FailedToLoad event received with message: Network Error"
                                     : "[error] Google: AdmobReward Failed event received with message: Network Error";
      // Compared with the flag rather than just expected, so a failure that is still being retried
      // must not log the final error.
      EXPECT_EQ(Logged(last), c.finalLine) << c.name << " " << kind;
    }
  }
}

// If the count were not reset, failure "b" would find the limit of 1 already spent, no further
// load would be made and the last check would fail.
TEST_F(AdmobAdapter, SuccessAfterAFailureLetsTheNextFailureRetryAgain) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  // The four results in order: "a" fails, its retry fills, the load after the close fails with
  // "b", and its retry fills.
  Script("admob").QueueLoads({{false, "a", 0.1}, {true, "", 0.1}, {false, "b", 0.1}, {true, "", 0.1}});
  auto adapter = Make({"disable", "int", ""});
  EXPECT_EQ(adapter->inter.currentRetry, 0);
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  RunFrames(2);
  ASSERT_TRUE(UiQuery::Tap("AdmobClose"));
  Settle();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_EQ(CountLog("AdmobInter FailedToLoad -> Retry 1"), 2);  // the count went back to 0 in between
  EXPECT_TRUE(adapter->InterLoaded());
}

// The reward comes before the close. The close says true even for a video left early, so a caller
// must not take it for an earned reward.
TEST_F(AdmobAdapter, RewardAndCloseOrderForCompletedAndEarlyClosedVideos) {
  struct Case {
    const char* name;
    ShowEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"completed", ShowEnd::Watch, {"reward true coins 10", "close true"}},
      // AdMob reports no reward for a video left early: the reward callback is never called.
      {"closed early", ShowEnd::CloseEarly, {"close true"}},
  };
  for (const Case& c : cases) {
    Fresh();
    auto adapter = Make({"disable", "", "rew"});
    ASSERT_TRUE(adapter->RewardLoaded()) << c.name;
    ShowOrder order;
    Script("admob").QueueShow({c.end, 0.5});
    ASSERT_TRUE(adapter->ShowReward(order.Close(), order.Reward()));
    // The video is spent as soon as the show is accepted, before it has closed, so a second show
    // cannot use it.
    EXPECT_FALSE(adapter->RewardLoaded()) << c.name;
    EXPECT_TRUE(order.lines.empty()) << "never inside the show call";
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << c.name;
    EXPECT_TRUE(adapter->RewardLoaded()) << c.name << ": the next video is loaded after the close";
  }
}

// A refused show still answers its callbacks, with false, an empty type and amount 0. No frame
// runs between the calls and the checks, so the answers must come inside the show call.
TEST_F(AdmobAdapter, ShowWithNothingLoadedRefusesAtOnce) {
  SetClient("admob", "fill_rate", 0.0);
  auto adapter = Make({"disable", "int", "rew"});
  ShowResult inter;
  ShowResult reward;
  EXPECT_FALSE(adapter->ShowInter(inter.Callback()));
  EXPECT_FALSE(adapter->ShowReward(reward.Callback(), reward.Reward()));
  EXPECT_EQ(inter.success, false);
  EXPECT_EQ(reward.success, false);
  EXPECT_EQ(reward.rewardSuccess, false);
  EXPECT_EQ(reward.rewardType, "");
  EXPECT_EQ(reward.amount, 0.0f);
  EXPECT_TRUE(LogContains("[error] Google: AdmobInter Interstitial is not ready yet."));
  EXPECT_TRUE(LogContains("[error] Google: AdmobReward not loaded. Click load to request an ad."));
}

// The stored value is text. Numbers other than 0 and 1, such as 7 and -1, give bottom with a
// warning, while text that is no number, such as "top", gives bottom silently.
TEST_F(AdmobAdapter, BannerPositionCodes) {
  struct Case {
    const char* stored;
    int code;
    bool warned;
  };
  const Case cases[] = {{"0", admob::kTop, false},
                        {"1", admob::kBottom, false},
                        {"7", admob::kBottom, true},
                        {"-1", admob::kBottom, true},
                        {"top", admob::kBottom, false}};
  for (const Case& c : cases) {
    Fresh();
    engine::PlayerPrefs::SetString(StorePref::BANNER_POSITION, c.stored);
    auto adapter = Make();
    ASSERT_TRUE(adapter->banner.bannerView) << c.stored;
    EXPECT_EQ(adapter->banner.bannerView->position(), c.code) << c.stored;
    EXPECT_EQ(Logged("AdmobBaner unknown banner position"), c.warned) << c.stored;
  }
}

// Loading, showing and hiding are separate steps. Hiding leaves the banner loaded, unlike in the
// Facebook adapter, where it ends the banner.
TEST_F(AdmobAdapter, LoadedBannerStaysHiddenUntilShownAndSmartSizeNeedsExactTrue) {
  // The capital letter matters: "True" does not switch the smart size on, so the view keeps the
  // plain Banner size.
  engine::PlayerPrefs::SetString(StorePref::IS_SMART_BANNER, "True");
  auto adapter = Make();
  ASSERT_TRUE(adapter->BannerLoaded());
  EXPECT_EQ(adapter->banner.bannerView->size(), admob::AdSize::Banner);
  EXPECT_FALSE(UiQuery::IsVisible("AdmobBanner"));
  EXPECT_TRUE(adapter->ShowBanner());
  EXPECT_TRUE(UiQuery::IsVisible("AdmobBanner"));
  adapter->HideBanner();
  EXPECT_FALSE(UiQuery::IsVisible("AdmobBanner"));
  EXPECT_TRUE(adapter->BannerLoaded()) << "hiding keeps the banner";
}

// The caller is answered once, after the overlay's button is tapped. The close also starts the
// next load, so an interstitial is ready again without a further request from the caller.
TEST_F(AdmobAdapter, InterstitialOverlayClosesByItsButtonAndReloads) {
  auto adapter = Make({"disable", "int", ""});
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  RunFrames(2);
  EXPECT_TRUE(UiQuery::IsVisible("AdmobOverlay"));
  EXPECT_EQ(UiQuery::TextOf("AdmobTitle"), "AdMob\nInterstitial");
  // Being on screen is not yet a result: the callback waits for the close.
  EXPECT_EQ(shown.calls, 0);
  ASSERT_TRUE(UiQuery::Tap("AdmobClose"));
  EXPECT_EQ(shown.calls, 0) << "the close is reported on a later frame";
  Settle();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_FALSE(UiQuery::IsVisible("AdmobOverlay"));
  EXPECT_TRUE(LogContains("AdmobInter Close event received."));
  EXPECT_TRUE(adapter->InterLoaded());
}

TEST_F(AdmobAdapter, WithoutAnApplicationIdEveryLoadFailsWithTheNetworksMessage) {
  SetClient("admob", "app_id", "");
  // No retries, so the first failure of the interstitial and of the rewarded video is already the
  // last.
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 0);
  auto adapter = Make();
  EXPECT_FALSE(adapter->BannerLoaded());
  EXPECT_FALSE(adapter->InterLoaded());
  EXPECT_FALSE(adapter->RewardLoaded());
  EXPECT_TRUE(
      LogContains("AdmobBaner Handle Baner FailedToReceiveAd event received with message: Missing application ID"));
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// The network's one shared rewarded video belongs to the stand-ins' per-run state; the adapter
// holds it weakly and lets go of its handlers when it ends, whichever of the two ends first.
TEST_F(AdmobAdapter, TheSharedVideoAndTheAdapterEndInEitherOrder) {
  // The second pass creates the shared video before the engine has started, which reverses the
  // order in which it and the manager come into being.
  for (const bool networkFirst : {false, true}) {
    Fresh();
    // Any stand-in touched before the SDK starts makes the clients' hub before the manager.
    if (networkFirst) (void)admob::RewardBasedVideoAd::Instance();
    Started();
    auto& adapters = BaseMobileAdsSDKManager::Instance().AdsManagerList();
    // The list owns the adapter from here on, so removing the entry or ending the manager destroys
    // it.
    adapters.push_back(std::make_unique<AdmobManager>(Entry(AdvertiserType::Admob, {"ban", "int", "rew"}, 7)));
    Settle();
    ASSERT_TRUE(adapters.back()->RewardLoaded()) << networkFirst;
    admob::RewardBasedVideoAd& video = admob::RewardBasedVideoAd::Instance();
    // Exactly one handler: the adapter subscribed once, and none is left from the pass before.
    EXPECT_EQ(video.OnAdClosed.size(), 1u) << networkFirst;

    adapters.pop_back();  // an adapter that goes while the network stays
    // A handler left behind would point into the destroyed adapter and be called at the next
    // close.
    EXPECT_TRUE(video.OnAdClosed.empty()) << networkFirst << ": its handlers went with it";
    EXPECT_TRUE(video.OnAdRewarded.empty()) << networkFirst;

    // A second adapter is needed because the first is gone, and the restart must find one still
    // subscribed.
    adapters.push_back(std::make_unique<AdmobManager>(Entry(AdvertiserType::Admob, {"ban", "int", "rew"}, 7)));
    Settle();
    RestartEngine();  // the engine ends with the adapter still in the manager's list: nothing dangles
    // Instance is asked again on purpose: `video` and `adapters` refer to objects of the engine
    // run that has just ended and must not be used after the restart.
    EXPECT_TRUE(admob::RewardBasedVideoAd::Instance().OnAdClosed.empty()) << networkFirst << ": a fresh object";
  }
}

}  // namespace
}  // namespace adstest
