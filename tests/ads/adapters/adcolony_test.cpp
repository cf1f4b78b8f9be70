/*
 * Drives the AdColony adapter against a scripted ad network and checks loaded state, log lines,
 * callbacks and what is visible on screen. Network settings, queued outcomes and stored
 * preferences go in before Make, since Make builds the adapter and settles at once, so the first
 * loads are over when a test gets it. Tests that loop over cases call Fresh first in each pass and
 * then set up again. Shows and closes are reported later, so frames or time must run before
 * ShowResult or ShowOrder holds an answer.
 */
#include <gtest/gtest.h>

#include "ads/adapters/adcolony/adcolony_ads_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::ShowEnd;
using engine::UiQuery;

class AdcolonyAdapter : public AdapterTest {
 protected:
  // Makes "rew" a reward zone for each test. A test that calls Fresh and then expects a reward
  // sets it again itself.
  AdcolonyAdapter() { SetClient("adcolony", "reward_zones", {"rew"}); }
  // The ids are, in order, the banner, interstitial and rewarded zones and the app id; 5 is the
  // weight that Weight() gives back.
  std::unique_ptr<AdcolonyAdsManager> Make(std::vector<std::string> ids = {"ban", "int", "rew", "app"}) {
    auto adapter = std::make_unique<AdcolonyAdsManager>(Entry(AdvertiserType::AdColony, ids, 5));
    Settle();
    return adapter;
  }
};

// The app id gates the whole adapter: the three zone ids are valid here, yet no kind loads. The
// weight stays 5, so a blank id does not lower it.
TEST_F(AdcolonyAdapter, BlankOrDisabledAppIdConfiguresNothing) {
  for (const std::string id : {"", "disable", "  "}) {
    Fresh();
    auto adapter = Make({"ban", "int", "rew", id});
    EXPECT_FALSE(adapter->BannerLoaded()) << "'" << id << "'";
    EXPECT_FALSE(adapter->InterLoaded());
    EXPECT_FALSE(adapter->RewardLoaded());
    EXPECT_EQ(adapter->Weight(), 5);
    EXPECT_TRUE(Logged("[error] Google: AdcolonyAdsManager gameId is blank."));
    // Zero requests shows that the adapter never asked, which the loaded checks alone could not
    // tell from loads that failed.
    EXPECT_EQ(Script("adcolony").loadsAsked, 0);
  }
}

TEST_F(AdcolonyAdapter, ConfiguresThenLoadsEveryKindWithTheBannerHidden) {
  auto adapter = Make();
  EXPECT_TRUE(LogContains("Google: AdcolonyAdsManager SDK gameId: app - int - ban - rew"));
  EXPECT_TRUE(LogContains("MobileAdsSDK.AdcolonyAdsManager Configure Succeeded."));
  EXPECT_TRUE(adapter->BannerLoaded());
  EXPECT_TRUE(adapter->InterLoaded());
  EXPECT_TRUE(adapter->RewardLoaded());
  // Loaded and visible are separate states: the banner has filled by now but must not appear until
  // ShowBanner.
  EXPECT_FALSE(UiQuery::IsVisible("AdColonyBanner"));
  EXPECT_TRUE(adapter->ShowBanner());
  EXPECT_TRUE(UiQuery::IsVisible("AdColonyBanner"));
  adapter->HideBanner();
  EXPECT_FALSE(UiQuery::IsVisible("AdColonyBanner"));
}

// With one zone for two kinds, a single failed request counts against both, so each logs its own
// retry 1. The queue holds just two results; the retry comes after them and fills, which the
// loaded checks depend on.
TEST_F(AdcolonyAdapter, SharedZoneFillsBothKindsAndOneFailureRetriesBoth) {
  Script("adcolony")
      .QueueLoads({{true, "", 0.1}, {false, "", 0.1}});  // the banner, then the shared zone's first request
  auto adapter = Make({"ban", "same", "same", "app"});
  EXPECT_EQ(CountLog(" Interstitial Failed->Retry 1"), 1);
  EXPECT_EQ(CountLog(" Rewarded Video Failed->Retry 1"), 1);
  EXPECT_TRUE(adapter->InterLoaded());
  EXPECT_TRUE(adapter->RewardLoaded());
  // Both kinds hold the same ad object, not two ads from one zone.
  EXPECT_EQ(adapter->interstitialAd, adapter->rewardedAd);
}

// The stored limit of 9 has no effect on this adapter. With a fill rate of 0 each zone is asked
// once and then retried three times, which gives 4 failure lines but 3 retry lines.
TEST_F(AdcolonyAdapter, RetriesStopAfterThreeWhateverMaxRetryAdsSays) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 9);
  SetClient("adcolony", "fill_rate", 0.0);
  auto adapter = Make();
  // The extra frames give an unwanted fourth retry time to show up in the counts.
  RunFrames(30);
  for (const char* line : {" Interstitial Failed->Retry ", " Rewarded Video Failed->Retry "}) {
    EXPECT_EQ(CountLog(line), 3) << line;
  }
  EXPECT_EQ(CountLog(" Load Ad Faild zoneID int"), 4);
  EXPECT_EQ(CountLog(" Load Ad Faild zoneID rew"), 4);
  // Three lines alone could all carry the same number; this checks that the count climbed to 3.
  EXPECT_EQ(CountLog(" Interstitial Failed->Retry 3"), 1);
  EXPECT_FALSE(adapter->InterLoaded());
}

TEST_F(AdcolonyAdapter, AShownAdIsSpentAtOnceAnUnexpiredClosedAdStaysAndOldAdsExpire) {
  auto adapter = Make();
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  EXPECT_FALSE(adapter->InterLoaded()) << "spent when it starts, not when it closes";
  RunFrames(2);
  ASSERT_TRUE(UiQuery::IsVisible("AdColonyOverlay"));
  EXPECT_FALSE(adapter->InterLoaded()) << "on screen: nothing to offer";
  ASSERT_TRUE(UiQuery::Tap("AdColonyClose"));
  RunFrames(2);
  EXPECT_EQ(shown.success, true);
  EXPECT_TRUE(LogContains("OnClosed called, expired: True"));
  Settle();
  EXPECT_TRUE(adapter->InterLoaded()) << "the spent ad was dropped and a new one requested";

  // A close the network reports for an ad that has not expired keeps that ad held and loaded.
  auto unexpired = std::make_shared<adcolony::InterstitialAd>("int", engine::Time::unscaledTimeAsDouble());
  // The handler is called directly, without a show, so no caller is waiting for this close.
  adapter->OnClosed(unexpired);
  // The handler holds on to the ad it was given: this one takes the place of the ad loaded during
  // Settle above.
  EXPECT_EQ(adapter->interstitialAd, unexpired);
  EXPECT_TRUE(adapter->InterLoaded());
  EXPECT_EQ(shown.calls, 1) << "a close of an ad not shown answers no one";

  Fresh();
  SetClient("adcolony", "expire_seconds", 1.0);
  auto aging = Make();
  EXPECT_TRUE(aging->InterLoaded());
  // The ads had filled before Make returned, so one more second brings their age to at least the
  // 1.0 limit.
  RunFor(1.0);
  EXPECT_FALSE(aging->InterLoaded());
  EXPECT_FALSE(aging->RewardLoaded());
}

// This adapter answers the reward callback in both cases, with false for a video left early, and
// before the close. The close says true both times: it tells that the ad was shown, not that a
// prize was earned.
TEST_F(AdcolonyAdapter, RewardThenCloseForCompletedAndEarlyClosedVideos) {
  struct Case {
    ShowEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{ShowEnd::Watch, {"reward true coins 10", "close true"}},
                        {ShowEnd::CloseEarly, {"reward false coins 10", "close true"}}};
  for (const Case& c : cases) {
    Fresh();
    SetClient("adcolony", "reward_zones", {"rew"});
    auto adapter = Make();
    ShowOrder order;
    Script("adcolony").QueueShow({c.end, 0.5});
    // Both callbacks write into one list, so the comparison below checks their order as well as
    // their values.
    ASSERT_TRUE(adapter->ShowReward(order.Close(), order.Reward()));
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << (c.end == ShowEnd::Watch ? "watched" : "closed early");
    EXPECT_TRUE(Logged("OnClosed called, expired: True"));
    EXPECT_TRUE(adapter->RewardLoaded()) << "a spent ad is requested again";
  }
}

TEST_F(AdcolonyAdapter, RewardForAForeignZoneCallsNoCallback) {
  auto adapter = Make();
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowReward(shown.Callback(), shown.Reward()));
  // The grant arrives while this adapter's own video is showing, when a missing zone check would
  // hand "gems" to the waiting caller.
  adcolony::Ads::OnRewardGranted("other", true, "gems", 3);
  EXPECT_EQ(shown.rewardCalls, 0);
  EXPECT_TRUE(
      LogContains("MobileAdsSDK.AdcolonyAdsManager OnRewardGranted called\n\t for not set zoneId: other\n\tsuccess: "
                  "True\n\tname: gems\n\tamount: 3"));
  RunFrames(2);
  ASSERT_TRUE(UiQuery::Tap("AdColonyClose"));
  RunFrames(2);
  // The one call belongs to the adapter's own zone: the foreign grant neither reached the caller
  // nor used up the callback.
  EXPECT_EQ(shown.rewardCalls, 1);
  EXPECT_EQ(shown.rewardSuccess, false) << "closed early";
  EXPECT_EQ(shown.calls, 1);
}

TEST_F(AdcolonyAdapter, BannerPositionCodes) {
  struct Case {
    const char* stored;
    bool top;
    bool warned;
  };
  // Code 0 is top and 1 is bottom; an unknown number such as 9 falls back to bottom with a
  // warning.
  const Case cases[] = {{"0", true, false}, {"1", false, false}, {"9", false, true}};
  for (const Case& c : cases) {
    Fresh();
    engine::PlayerPrefs::SetString(StorePref::BANNER_POSITION, c.stored);
    auto adapter = Make();
    ASSERT_TRUE(adapter->BannerLoaded());
    EXPECT_EQ(adapter->adView->top(), c.top) << c.stored;
    EXPECT_EQ(Logged("AdcolonyAdsManager unknown banner position"), c.warned) << c.stored;
  }
}

TEST_F(AdcolonyAdapter, RequestsBeforeConfigurationOrForOtherZonesFail) {
  std::vector<std::string> failed;
  // Kept in a variable because the same action is needed again to unsubscribe.
  auto record = engine::Action<std::string>([&](std::string zone) { failed.push_back(zone); });
  adcolony::Ads::OnRequestInterstitialFailedWithZone += record;
  adcolony::Ads::RequestInterstitialAd("int", nullptr);
  Settle();
  // Only "int" is configured, so the later request for "elsewhere" fails for its zone, while the
  // first one failed for coming before this call.
  adcolony::Ads::Configure("app", nullptr, {"int"});
  Settle();
  adcolony::Ads::RequestInterstitialAd("elsewhere", nullptr);
  Settle();
  // The event is static and the handler refers to the local vector, so leaving it subscribed would
  // let a later failure write to a dead object.
  adcolony::Ads::OnRequestInterstitialFailedWithZone -= record;
  EXPECT_EQ(failed, (std::vector<std::string>{"int", "elsewhere"}));
}

}  // namespace
}  // namespace adstest
