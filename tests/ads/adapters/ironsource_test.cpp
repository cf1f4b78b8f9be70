#include <gtest/gtest.h>

#include "ads/adapters/ironsource/ironsource_ads_manager.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::LoadOutcome;
using clients::ShowEnd;
using engine::UiQuery;

class IronsourceAdapter : public AdapterTest {
 protected:
  std::unique_ptr<IronsourceAdsManager> Make(const std::string& key = "key") {
    auto adapter = std::make_unique<IronsourceAdsManager>(Entry(AdvertiserType::Ironsource, {key}, 2));
    Settle();
    return adapter;
  }
  static LoadOutcome Fill() { return {true, "", 0.1}; }
  static LoadOutcome Fail(const std::string& message) { return {false, message, 0.1}; }
};

TEST_F(IronsourceAdapter, BlankOrDisabledKeyStartsNothingButKeepsTheWeight) {
  for (const std::string key : {"", "disable"}) {
    Fresh();
    auto adapter = Make(key);
    EXPECT_EQ(adapter->Weight(), 2);
    EXPECT_FALSE(adapter->BannerLoaded());
    EXPECT_FALSE(adapter->InterLoaded());
    EXPECT_FALSE(adapter->RewardLoaded());
    EXPECT_EQ(Script("ironsource").loadsAsked, 0);
    EXPECT_TRUE(Logged("[error] Google: IronsourceAdsManager gameId is blank."));
  }
}

TEST_F(IronsourceAdapter, InterstitialRetriesOnceThenStopsWithMaxRetryOne) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  // The agent's own rewarded load, the banner, then the interstitial requests.
  Script("ironsource").QueueLoads({Fill(), Fill(), Fail("e1"), Fail("e2")});
  auto adapter = Make();
  EXPECT_TRUE(LogContains("IronsourceAdsManager Interstitial Failed->Retry 1 event received with message: e1"));
  EXPECT_TRUE(LogContains("IronsourceAdsManager onInterstitialAdLoadFailedEvent event received with message: e2"));
  EXPECT_EQ(Script("ironsource").loadsAsked, 4);
  EXPECT_FALSE(adapter->InterLoaded());
  EXPECT_TRUE(adapter->RewardLoaded());
  EXPECT_TRUE(adapter->BannerLoaded());
}

TEST_F(IronsourceAdapter, RewardAndCloseOrderForCompletedAndEarlyClosedVideos) {
  struct Case {
    ShowEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{ShowEnd::Watch, {"reward true Gems 5", "close true"}}, {ShowEnd::CloseEarly, {"close true"}}};
  for (const Case& c : cases) {
    Fresh();
    SetClient("ironsource", "reward_name", "Gems");
    SetClient("ironsource", "reward_amount", 5);
    auto adapter = Make();
    ASSERT_TRUE(adapter->RewardLoaded());
    ShowOrder order;
    Script("ironsource").QueueShow({c.end, 0.5});
    ASSERT_TRUE(adapter->ShowReward(order.Close(), order.Reward()));
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << (c.end == ShowEnd::Watch ? "watched" : "closed early");
    EXPECT_TRUE(Logged("onRewardedVideoAvailabilityChangedEvent available: False"));
    EXPECT_TRUE(adapter->RewardLoaded()) << "the agent reloads by itself";
  }
}

TEST_F(IronsourceAdapter, FailedRewardedShowEndsBothCallbacksWithFalseOnce) {
  auto adapter = Make();
  Script("ironsource").QueueShow({ShowEnd::FailToShow});
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowReward(shown.Callback(), shown.Reward()));
  Settle();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, false);
  EXPECT_EQ(shown.rewardCalls, 1);
  EXPECT_EQ(shown.rewardSuccess, false);
  EXPECT_TRUE(LogContains("IronsourceAdsManager RewardVideo Failed->Retry 1 event received with message: "));
  EXPECT_EQ(adapter->currentRetryRewardedVideo, 0) << "the availability report after the reload resets it";
  RunFor(3.0);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.rewardCalls, 1);
}

TEST_F(IronsourceAdapter, RewardedShowFailuresRetryUpToTheLimitThenOnlyWarn) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  auto adapter = Make();
  adapter->RewardedVideoAdShowFailedEvent(IronSourceError(509, "f1"));
  adapter->RewardedVideoAdShowFailedEvent(IronSourceError(509, "f2"));  // before any availability report
  EXPECT_EQ(CountLog("IronsourceAdsManager RewardVideo Failed->Retry 1 event received with message: f1"), 1);
  EXPECT_EQ(CountLog("RewardVideo Failed->Retry"), 1);
  EXPECT_TRUE(Logged("[warning] Google: IronsourceAdsManager RewardVideo Failed event received with message: f2"));
  EXPECT_EQ(adapter->currentRetryRewardedVideo, 1);
}

TEST_F(IronsourceAdapter, ABlankKeyAdapterNeverOffersTheAgentAnotherAdapterStarted) {
  auto keyed = Make("key");
  auto blank = Make("");
  ASSERT_TRUE(keyed->InterLoaded());
  ASSERT_TRUE(keyed->RewardLoaded());
  EXPECT_FALSE(blank->InterLoaded()) << "the shared agent is not its own";
  EXPECT_FALSE(blank->RewardLoaded());
  ShowResult refused;
  EXPECT_FALSE(blank->ShowReward(refused.Callback(), refused.Reward()));
  EXPECT_EQ(refused.success, false);
  EXPECT_EQ(refused.rewardSuccess, false);
}

TEST_F(IronsourceAdapter, AvailabilityResetsTheRewardedFailureCountWithoutAShow) {
  auto adapter = Make();
  adapter->currentRetryRewardedVideo = 1;
  IronSourceEvents::onRewardedVideoAvailabilityChangedEvent(true);
  EXPECT_EQ(adapter->currentRetryRewardedVideo, 0);
}

TEST_F(IronsourceAdapter, BannerPositionCodesAndHiddenOnArrival) {
  struct Case {
    const char* stored;
    bool top;
    bool warned;
  };
  const Case cases[] = {{"0", true, false}, {"1", false, false}, {"3", false, true}};
  for (const Case& c : cases) {
    Fresh();
    engine::PlayerPrefs::SetString(StorePref::BANNER_POSITION, c.stored);
    auto adapter = Make();
    ASSERT_TRUE(adapter->BannerLoaded()) << c.stored;
    EXPECT_FALSE(IronSource::Agent().bannerVisible());
    EXPECT_TRUE(adapter->ShowBanner());
    EXPECT_TRUE(UiQuery::IsVisible("IronsourceBanner"));
    EXPECT_EQ(IronSource::Agent().bannerTop(), c.top) << c.stored;
    EXPECT_EQ(Logged("IronsourceAdsManager unknown banner position"), c.warned) << c.stored;
  }
}

TEST_F(IronsourceAdapter, InterstitialCloseCallsBackAndLoadsTheNext) {
  auto adapter = Make();
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  EXPECT_FALSE(adapter->InterLoaded());
  RunFrames(2);
  ASSERT_TRUE(UiQuery::Tap("IronsourceClose"));
  Settle();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_TRUE(adapter->InterLoaded());
}

TEST_F(IronsourceAdapter, TheAgentRefusesBeforeInit) {
  std::string error;
  auto record = engine::Action<IronSourceError>([&](IronSourceError e) { error = e.getDescription(); });
  IronSourceEvents::onInterstitialAdLoadFailedEvent += record;
  IronSource::Agent().loadInterstitial();
  EXPECT_EQ(error, "");
  Settle();
  IronSourceEvents::onInterstitialAdLoadFailedEvent -= record;
  EXPECT_EQ(error, "Interstitial - init not called");
}

}  // namespace
}  // namespace adstest
