/*
 * Checks the Facebook adapter, whose ads depend on a host game object, against a scripted Audience
 * Network. Make creates the host, builds the adapter on it and settles, so stored limits and
 * queued results must be in place before it. From there tests follow one kind at a time through
 * load, retry, show, close and reload, often with the other kinds disabled so that queued results
 * reach the right one. Late reports and failed shows are covered too, and the last test talks to
 * the network classes without an adapter.
 */
#include <gtest/gtest.h>

#include "ads/adapters/facebook/facebook_ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::ShowEnd;
using engine::UiQuery;

class FacebookAdapter : public AdapterTest {
 protected:
  // The ids are banner, interstitial, rewarded and test device, and 4 is the weight. Without a
  // host the adapter is given a null pointer.
  std::unique_ptr<FacebookAdsManager> Make(std::vector<std::string> ids = {"ban", "int", "rew", ""},
                                           bool withHost = true) {
    engine::GameObject* hostObject = nullptr;
    if (withHost) {
      host = engine::GameObject::Create("AdsHost");
      hostObject = host.get();
    }
    auto adapter = std::make_unique<FacebookAdsManager>(hostObject, Entry(AdvertiserType::Facebook, ids, 4));
    Settle();
    return adapter;
  }
  // A field, so the reference outlives Make while the adapter works with the raw pointer taken
  // from it. Each Make with a host replaces it.
  engine::Ref<engine::GameObject> host;
};

// The fourth slot stays blank in each case, which shows that a missing test device turns none of
// the kinds off.
TEST_F(FacebookAdapter, BlankOrDisabledIdSwitchesOnlyThatKindOff) {
  const BlankIdCase cases[] = {
      {0, "", "FacebookBaner is blank."},
      {0, "disable", "FacebookBaner is blank."},
      {1, "", "FacebookInter is blank."},
      {1, "disable", "FacebookInter is blank."},
      {2, "", "FacebookReward REWARD_ID is blank."},
      {2, "disable", "FacebookReward REWARD_ID is blank."},
  };
  for (const BlankIdCase& c : cases) {
    Fresh();
    std::vector<std::string> ids = {"ban", "int", "rew", ""};
    ids[c.slot] = c.id;
    auto adapter = Make(ids);
    ExpectOnlyThatKindOff(*adapter, c);
  }
}

// The ids are valid, so the missing host alone stops the loads. The weight falls from 4 to 0,
// whereas a blank id leaves the other kinds working.
TEST_F(FacebookAdapter, MissingHostLoadsNothingAndWeighsZero) {
  auto adapter = Make({"ban", "int", "rew", "device"}, false);
  EXPECT_FALSE(adapter->BannerLoaded());
  EXPECT_FALSE(adapter->InterLoaded());
  EXPECT_FALSE(adapter->RewardLoaded());
  EXPECT_EQ(adapter->Weight(), 0);
  EXPECT_EQ(Script("audience_network").loadsAsked, 0);
}

TEST_F(FacebookAdapter, TestDeviceIsRegisteredUnlessBlankOrDisabled) {
  for (const std::string id : {"device-1", "disable", ""}) {
    Fresh();
    auto adapter = Make({"ban", "int", "rew", id});
    const bool registered = id == "device-1";
    // The list is static and the first pass adds to it, so the later passes can find it empty only
    // because Fresh starts each one over.
    EXPECT_EQ(fan::AdSettings::TestDevices().size(), registered ? 1u : 0u) << id;
    EXPECT_EQ(Logged("FacebookAdsManager Added Test Device: "), registered) << id;
    // Registering a test device is optional and does not change the weight.
    EXPECT_EQ(adapter->Weight(), 4);
  }
}

TEST_F(FacebookAdapter, BannerPositionCodes) {
  struct Case {
    const char* stored;
    fan::AdPosition position;
    bool top;
  };
  // Code 0 is top and 1 is bottom; an unknown code such as 5 also gives bottom.
  const Case cases[] = {
      {"0", fan::AdPosition::TOP, true}, {"1", fan::AdPosition::BOTTOM, false}, {"5", fan::AdPosition::BOTTOM, false}};
  for (const Case& c : cases) {
    Fresh();
    engine::PlayerPrefs::SetString(StorePref::BANNER_POSITION, c.stored);
    auto adapter = Make();
    EXPECT_EQ(adapter->banner.adViewPosition, c.position) << c.stored;
    EXPECT_FALSE(UiQuery::IsVisible("FacebookBanner")) << "a loaded banner stays hidden";
    // The stored code is checked before the show, but the side the view really takes only after
    // it.
    ASSERT_TRUE(adapter->ShowBanner()) << c.stored;
    EXPECT_TRUE(UiQuery::IsVisible("FacebookBanner"));
    EXPECT_EQ(adapter->banner.bannerView->top(), c.top) << c.stored;
  }
}

// Hiding gives the banner up instead of keeping it for later: it no longer counts as loaded, and
// the next show is refused with an error. Callers cannot hide and show it in turn.
TEST_F(FacebookAdapter, HidingAShownBannerEndsItForTheRun) {
  auto adapter = Make();
  ASSERT_TRUE(adapter->ShowBanner());
  adapter->HideBanner();
  RunFrames(1);
  EXPECT_FALSE(UiQuery::IsVisible("FacebookBanner"));
  EXPECT_FALSE(adapter->BannerLoaded());
  EXPECT_FALSE(adapter->ShowBanner());
  EXPECT_TRUE(LogContains("[error] Google: FacebookBanner not loaded. Click load to request an ad."));
}

TEST_F(FacebookAdapter, RewardIsTrueOnlyAfterACompletedVideo) {
  struct Case {
    const char* name;
    ShowEnd end;
    std::vector<std::string> expected;
  };
  // The reward callback runs in both cases, with false for a video left early, and before the
  // close. The close is true either way.
  const Case cases[] = {
      {"completed", ShowEnd::Watch, {"reward true", "close true"}},
      {"closed early", ShowEnd::CloseEarly, {"reward false", "close true"}},
  };
  for (const Case& c : cases) {
    Fresh();
    auto adapter = Make({"disable", "disable", "rew", ""});
    ASSERT_TRUE(adapter->RewardLoaded()) << c.name;
    // The expected lines carry no prize type or amount, so the recorder is told to leave them out.
    ShowOrder order(/*withPrize=*/false);
    Script("audience_network").QueueShow({c.end, 0.5});
    ASSERT_TRUE(adapter->ShowReward(order.Close(), order.Reward()));
    EXPECT_FALSE(adapter->RewardLoaded());
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << c.name;
    EXPECT_TRUE(adapter->RewardLoaded()) << c.name << ": a new video after the close";
  }
}

// With a limit of 1 the first failure leads to one more request. If that fills, the video is
// ready; if it fails too, the adapter logs the error and stops.
TEST_F(FacebookAdapter, FailedRewardedLoadsRetryUpToTheLimitThenStop) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  Script("audience_network").QueueLoads({{false, "e1", 0.1}});
  auto retried = Make({"disable", "disable", "rew", ""});
  EXPECT_TRUE(LogContains("FacebookRewardVideo Failed->Retry 1 event received with message: e1"));
  EXPECT_TRUE(retried->RewardLoaded()) << "the retry filled";

  Fresh();
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  // The third result would fill, so if a third request were made the video would count as loaded
  // and the checks below would fail.
  Script("audience_network").QueueLoads({{false, "e1", 0.1}, {false, "e2", 0.1}, {true, "", 0.1}});
  auto spent = Make({"disable", "disable", "rew", ""});
  // Extra time, so that a late third request would have happened before the counts are read.
  RunFor(2.0);
  EXPECT_EQ(CountLog("FacebookRewardVideo Failed->Retry"), 1);
  EXPECT_TRUE(Logged("FacebookRewardVideo ad failed to load with error: e2"));
  EXPECT_FALSE(spent->RewardLoaded()) << "no third request after the retry was spent";
  EXPECT_EQ(Script("audience_network").loadsAsked, 2);
}

// Each request makes a new ad object, and reports from an earlier one must change neither the
// loaded state nor the retry count.
TEST_F(FacebookAdapter, ALateLoadReportOfAnOldInterstitialIsIgnored) {
  auto adapter = Make({"disable", "int", "disable", ""});
  ASSERT_TRUE(adapter->InterLoaded());
  // Holding the old object keeps it and its handlers alive after the adapter has moved on, so the
  // test can call them.
  const std::shared_ptr<fan::InterstitialAd> old = adapter->inter.interstitial;
  // The delay of 5.0 keeps the new load open while the old object reports; a quick fill would hide
  // a wrongly accepted report.
  Script("audience_network").QueueLoads({{true, "", 5.0}});  // the new object's load is slow
  // Cleared by hand, so that the flag can become true again only through a load report.
  adapter->inter.isLoaded = false;
  adapter->inter.RequestInterstitial();
  ASSERT_NE(adapter->inter.interstitial, old);
  old->InterstitialAdDidLoad();  // the old object reports late
  EXPECT_FALSE(adapter->InterLoaded()) << "the new object has not loaded yet";
  // A late failure must not start a retry either, which would replace the object that is still
  // loading.
  old->InterstitialAdDidFailWithError("late");
  EXPECT_FALSE(LogContains("Failed->Retry 1event received with message: late"));
}

// With a limit of 1, "e1" is logged as a retry and "e2" as the final failure; the two messages
// show which branch each took.
TEST_F(FacebookAdapter, InterstitialFailuresRetryThenStop) {
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 1);
  Script("audience_network").QueueLoads({{false, "e1", 0.1}, {false, "e2", 0.1}});
  auto adapter = Make({"disable", "int", "disable", ""});
  EXPECT_TRUE(LogContains("Facebook Interstitial Failed->Retry 1event received with message: e1"));
  EXPECT_TRUE(LogContains("Facebook Interstitial Failed to load with error: e2"));
  EXPECT_FALSE(adapter->InterLoaded());
}

// The interstitial stops counting as loaded when the show starts and is still not loaded after the
// close. Two frames are enough for the close report but not for the new load, which needs the
// Settle that follows.
TEST_F(FacebookAdapter, ShownInterstitialIsNotLoadedUntilItsReplacementLoads) {
  auto adapter = Make({"disable", "int", "disable", ""});
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  EXPECT_FALSE(adapter->InterLoaded());
  RunFrames(2);
  ASSERT_TRUE(UiQuery::Tap("FacebookClose"));
  RunFrames(2);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_FALSE(adapter->InterLoaded()) << "the replacement is still loading";
  Settle();
  EXPECT_TRUE(adapter->InterLoaded());
  EXPECT_FALSE(LogContains("activity destroyed without being closed first"));
}

// A failed start gives false from the show call and answers the callbacks at once, the reward one
// included, so a caller is not left waiting for a close that will not come.
TEST_F(FacebookAdapter, AShowTheNetworkCannotPlayEndsAtOnce) {
  auto adapter = Make({"disable", "int", "rew", ""});
  Script("audience_network").QueueShows({{ShowEnd::FailToShow}, {ShowEnd::FailToShow}});
  ShowResult inter;
  ShowResult reward;
  EXPECT_FALSE(adapter->ShowInter(inter.Callback()));
  EXPECT_FALSE(adapter->ShowReward(reward.Callback(), reward.Reward()));
  EXPECT_EQ(inter.success, false);
  EXPECT_EQ(reward.success, false);
  EXPECT_EQ(reward.rewardSuccess, false);
  Settle();
  EXPECT_TRUE(adapter->InterLoaded());
  EXPECT_TRUE(adapter->RewardLoaded());
  // Counted again after settling: the failure has been answered already, and the reload must not
  // answer the same caller twice.
  EXPECT_EQ(inter.calls, 1);
  EXPECT_EQ(reward.calls, 1);
}

TEST_F(FacebookAdapter, TheNetworkRefusesLoadsBeforeItsStartAndDropsEventsOfAGoneHost) {
  auto object = engine::GameObject::Create("Host");
  auto ad = std::make_shared<fan::InterstitialAd>("int");
  ad->Register(*object);
  std::string error;
  ad->InterstitialAdDidFailWithError = [&](const std::string& e) { error = e; };
  // The network has not been initialized yet, so this request is refused, and the refusal arrives
  // later through the failure handler.
  ad->LoadAd();
  EXPECT_EQ(error, "") << "never inside the call";
  Settle();
  EXPECT_EQ(error, "Audience Network SDK is not initialized");

  fan::AudienceNetworkAds::Initialize();
  bool loaded = false;
  ad->InterstitialAdDidLoad = [&] { loaded = true; };
  ad->LoadAd();
  // The host goes after the request but before its result, so the load has no object left to
  // deliver its event through.
  engine::GameObject::Destroy(object);
  Settle();
  EXPECT_FALSE(loaded) << "events come through the host";
}

}  // namespace
}  // namespace adstest
