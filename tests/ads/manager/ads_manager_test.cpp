/*
 * Checks the ads manager from its start to the choice of a network, using scripted adapters in
 * place of real ones. A typical test stores its settings in PlayerPrefs, calls Started, adds
 * adapters, marks what they have loaded and asks for an ad. A show that was accepted stays open
 * until CloseInter or FinishReward ends it, and then the caller's callback reports success; a
 * refused one answers false at once. ShowResult records these answers. The manager is a single
 * shared object, so tests that loop over start-up or gate cases restart the engine before each
 * case.
 */
#include <gtest/gtest.h>

#include "ads/utils/check_update.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_manager_fixture.h"

namespace adstest {
namespace {

using engine::PlayerPrefs;
using testsupport::ScriptedAdsAdapter;

TEST_F(AdsManagerTest, InstanceIsOneSurvivingObject) {
  BaseMobileAdsSDKManager& manager = BaseMobileAdsSDKManager::Instance();
  EXPECT_EQ(manager.gameObject().name(), "MobilesAdsManager");
  EXPECT_EQ(manager.gameObject().sceneIndex(), -1);  // survives scene loads
  EXPECT_EQ(&BaseMobileAdsSDKManager::Instance(), &manager);
  // Asking for the instance creates the object but does not set it up; that takes InitSDK.
  EXPECT_FALSE(manager.IsInitialized());
}

TEST_F(AdsManagerTest, StartWithoutAddressSetsUpAtOnceAndReportsTrue) {
  ShowResult started;
  // Without an address there is nothing to fetch, so set-up and callback both happen inside this
  // call and no frame has to run before the checks.
  BaseMobileAdsSDKManager::InitSDK(std::nullopt, started.Callback(), true);
  auto& manager = BaseMobileAdsSDKManager::Instance();
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(started.calls, 1);
  EXPECT_EQ(started.success, true);
  EXPECT_EQ(StorePref::Played(), 1);
  EXPECT_NE(manager.HouseAds(), nullptr);  // the desktop runs as the Android player
  EXPECT_TRUE(
      LogContains("[warning] Google: ======== AdsManager  AdsSDK Inited || AdsTest: False  Debug: True - "
                  "Ads Added Size: 0 ======"));
  // The weight order of the settings, smallest first, equal weights in asset order.
  const auto& list = manager.AdvertiserSettings();
  ASSERT_EQ(list.size(), 6u);
  // Equal neighbours are allowed, since several networks may share a weight.
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].weight, list[i].weight) << i;
}

TEST_F(AdsManagerTest, SetUpOrdersTheSettingsByStoredWeightKeepingTies) {
  // The weights must be stored before Started, because the list is ordered during set-up.
  PlayerPrefs::SetString("Android_Vungle_Weight", "0");
  PlayerPrefs::SetString("Android_Plexa_Weight", "2");  // ties with Ironsource, which comes first in the asset
  auto& manager = Started();
  const auto& list = manager.AdvertiserSettings();
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].advertiser, AdvertiserType::Vungle);
  EXPECT_EQ(list[1].advertiser, AdvertiserType::Admob);
  // Both networks have weight 2 here, so the order of the asset decides. A sort that does not keep
  // ties in place could swap these two.
  EXPECT_EQ(list[2].advertiser, AdvertiserType::Ironsource);
  EXPECT_EQ(list[3].advertiser, AdvertiserType::Plexa);
}

TEST_F(AdsManagerTest, InitSDKAfterSetUpLogsAndNeverCallsBack) {
  Started();
  ShowResult again;
  BaseMobileAdsSDKManager::InitSDK(std::nullopt, again.Callback(), true);
  // The frames give a late callback the chance to arrive, so the zero below covers more than the
  // moment of the call.
  RunFrames(3);
  EXPECT_EQ(again.calls, 0);
  EXPECT_TRUE(LogContains("[error] Google: AdsSDK is Initialized......"));
  // The refused call does not count as another start.
  EXPECT_EQ(StorePref::Played(), 1);
}

TEST_F(AdsManagerTest, InitSDKWhileAStartRunsIsRefused) {
  // Holds the fetch open: the routine below stays suspended until the test sets this flag, which
  // keeps the manager in the middle of its start.
  bool release = false;
  int fetches = 0;
  BaseMobileAdsSDKManager::SetConfigFetcher(
      [&](BaseMobileAdsSDKManager&, std::string, std::function<void(bool)> done) -> engine::Routine {
        ++fetches;
        // The references are read each time the condition is tested, so the flag and the counter
        // have to live until the routine has ended.
        co_await engine::WaitUntil([&] { return release; });
        done(true);
      });
  ShowResult first;
  ShowResult second;
  BaseMobileAdsSDKManager::InitSDK("http://127.0.0.1:9/config", first.Callback(), true);
  // Refused at once while the first start is waiting. This caller's callback is dropped and not
  // queued, as the zero calls at the end show.
  BaseMobileAdsSDKManager::InitSDK("http://127.0.0.1:9/config", second.Callback(), true);
  EXPECT_TRUE(LogContains("[error] Google: AdsSDK is starting, InitSDK refused......"));
  RunFrames(2);
  EXPECT_FALSE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  release = true;
  // The waiting routine sees the flag only when frames run; it then calls done, which completes
  // the set-up.
  RunFrames(2);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(first.success, true);
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(StorePref::Played(), 1);
}

TEST_F(AdsManagerTest, FetchEndReadsDebugSetsUpAndReportsTheResult) {
  struct Case {
    std::optional<std::string> debug;
    bool logger;
    bool fetched;
    bool loggerAfter;
  };
  // An absent value keeps the logger as InitSDK was given it. A stored one replaces it: " true "
  // switches it on, so blanks are trimmed, while "True" switches it off, so case matters. The last
  // case shows that the value is read even when the fetch failed.
  const Case cases[] = {
      {std::nullopt, true, true, true}, {std::nullopt, false, false, false}, {" true ", false, true, true},
      {"True", true, true, false},      {"false", true, false, false},
  };
  for (const auto& c : cases) {
    RestartEngine();
    if (c.debug)
      PlayerPrefs::SetString(StorePref::DEBUG, *c.debug);
    else
      PlayerPrefs::DeleteKey(StorePref::DEBUG);
    const bool fetched = c.fetched;
    // The captured value is read after a suspension, through the lambda object, so that object
    // must still exist when the routine resumes. Capturing a copy keeps it independent of the loop
    // variable.
    BaseMobileAdsSDKManager::SetConfigFetcher(
        [fetched](BaseMobileAdsSDKManager&, std::string, std::function<void(bool)> done) -> engine::Routine {
          co_await engine::NextFrame();
          done(fetched);
        });
    ShowResult started;
    BaseMobileAdsSDKManager::InitSDK("http://127.0.0.1:9/config", started.Callback(), c.logger);
    RunFrames(2);
    // Set-up is finished whether or not the fetch worked; the result of the fetch is only passed
    // on to the callback.
    EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized()) << c.debug.value_or("<absent>");
    EXPECT_EQ(started.success, c.fetched) << c.debug.value_or("<absent>");
    EXPECT_EQ(BaseMobileAdsSDKManager::IsEnableLogger(), c.loggerAfter) << c.debug.value_or("<absent>");
  }
}

TEST_F(AdsManagerTest, WithoutAFetcherTheStartStillSetsUpAndReportsFalse) {
  ShowResult started;
  // An address is given but this test sets no fetcher, so the fetch ends as failed. The manager is
  // set up all the same, and the caller learns of the failure through the callback.
  BaseMobileAdsSDKManager::InitSDK("http://127.0.0.1:9/config", started.Callback(), true);
  EXPECT_EQ(started.calls, 0);  // the fetch ends on a later frame
  RunFrames(2);
  EXPECT_EQ(started.success, false);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  EXPECT_TRUE(LogContains("AdsManager get configuration file failed."));
}

TEST_F(AdsManagerTest, RequestsBeforeSetUpAnswerNothingLoaded) {
  // The object exists but InitSDK has not run, so each request below must be answered without any
  // network.
  auto& manager = BaseMobileAdsSDKManager::Instance();
  ShowResult inter;
  ShowResult reward;
  ShowResult action;
  manager.ShowBanner(false);
  manager.HideBanner();
  manager.ShowInterstitial(inter.Callback(), false);
  manager.ShowRewardedVideo(reward.Callback(), reward.Reward(), true);
  manager.ActionInter("result", action.Callback());
  EXPECT_EQ(inter.calls, 1);
  EXPECT_EQ(inter.success, false);
  EXPECT_EQ(reward.success, false);
  // A video request has two callbacks, and both are answered: the result with false, the reward
  // with false, an empty type and 0.
  EXPECT_EQ(reward.rewardCalls, 1);
  EXPECT_EQ(reward.rewardSuccess, false);
  EXPECT_EQ(reward.rewardType, "");
  EXPECT_EQ(reward.amount, 0.0f);
  EXPECT_EQ(action.success, false);
  EXPECT_FALSE(manager.BannerIsReady());
  EXPECT_FALSE(manager.InterstitialIsReady());
  EXPECT_FALSE(manager.RewardVideoIsReady());
  manager.ShowInterstitial(nullptr, false);  // absent callbacks are fine too
  manager.ShowRewardedVideo(nullptr, nullptr, false);
}

TEST_F(AdsManagerTest, InterstitialTimeGate) {
  struct Case {
    double after;  // seconds after the first shown interstitial
    bool passes;
    const char* log;
  };
  // The interval is 20 seconds and its end is included: at 10 the request is refused, at exactly
  // 20 it passes. The log line names the full interval, not the 10 seconds that are left.
  const Case cases[] = {
      {10.0, false, "AdsManager can't show. Time: 10. Ads will show after: 20 seconds"},
      {20.0, true, nullptr},
      {61.0, true, nullptr},
  };
  for (const auto& c : cases) {
    RestartEngine();
    StorePref::TimeShowAds(20);
    auto& manager = Started();
    auto& adapter = AddAdapter();
    adapter.interLoaded = true;
    // Just 5 seconds have passed, less than the interval, and the first show still has to go
    // through.
    RunFor(5.0);
    ShowResult first;
    manager.ShowInterstitial(first.Callback(), false);  // never shown before: no gate
    ASSERT_EQ(adapter.showInterCalls, 1) << c.after;
    adapter.CloseInter();
    EXPECT_EQ(first.success, true);

    RunFor(c.after);
    ShowResult second;
    manager.ShowInterstitial(second.Callback(), false);
    EXPECT_EQ(adapter.showInterCalls, c.passes ? 2 : 1) << c.after;
    // The callback is checked for refusals only. A show that passed is still open here, so its
    // caller has no answer yet.
    if (!c.passes) {
      EXPECT_EQ(second.success, false) << c.after;
      EXPECT_TRUE(LogContains(c.log)) << c.after;
    }
  }
}

TEST_F(AdsManagerTest, LevelGateAndRemoveAdsRefuseBannersAndInterstitialsButNotVideos) {
  struct Case {
    const char* name;
    // A plain function pointer, so a gate lambda cannot capture anything and works on the manager
    // it is given.
    void (*gate)(BaseMobileAdsSDKManager&);
    const char* log;
  };
  // The required level 5 is above the current level 3, which closes the first gate. The second is
  // closed by RemoveAds. The order matters, because the checks after the loop use the state that
  // the "removed" case leaves behind.
  const Case cases[] = {
      {"level",
       [](BaseMobileAdsSDKManager&) {
         PlayerPrefs::SetString(StorePref::LEVEL_ADS, "5");
         PlayerPrefs::SetString(StorePref::CURRENT_LEVEL, "3");
       },
       "[error] Google: ======== Need level 5 to show ads, current level: 3 ======"},
      {"removed", [](BaseMobileAdsSDKManager& m) { m.RemoveAds(true); },
       "[error] Google: ======== Ads Removed  ======"},
  };
  for (const auto& c : cases) {
    RestartEngine();
    PlayerPrefs::DeleteAll();
    auto& manager = Started();
    auto& adapter = AddAdapter();
    adapter.bannerLoaded = adapter.interLoaded = adapter.rewardLoaded = true;
    // Shows a banner while the gate is still open. A count that stays at 1 later proves that the
    // second request was refused, and the visible banner gives RemoveAds something to hide.
    manager.ShowBanner(false);
    ASSERT_TRUE(adapter.bannerVisible) << c.name;
    c.gate(manager);

    manager.ShowBanner(false);
    ShowResult inter;
    manager.ShowInterstitial(inter.Callback(), false);
    ShowResult video;
    // The same adapter and the same closed gate, but a video is still shown, and its reward type
    // and amount reach the caller when it finishes.
    manager.ShowRewardedVideo(video.Callback(), video.Reward(), false);
    EXPECT_EQ(adapter.showBannerCalls, 1) << c.name;
    EXPECT_EQ(adapter.showInterCalls, 0) << c.name;
    EXPECT_EQ(inter.success, false) << c.name;
    EXPECT_EQ(adapter.showRewardCalls, 1) << c.name;
    adapter.FinishReward("ruma", 2.0f);
    EXPECT_EQ(video.rewardSuccess, true) << c.name;
    EXPECT_EQ(video.amount, 2.0f) << c.name;
    EXPECT_EQ(video.success, true) << c.name;
    EXPECT_TRUE(LogContains(c.log)) << c.name;
  }
  // Removing ads hid the banner at once.
  auto& adapter = static_cast<ScriptedAdsAdapter&>(*BaseMobileAdsSDKManager::Instance().AdsManagerList()[0]);
  EXPECT_FALSE(adapter.bannerVisible);
  EXPECT_EQ(PlayerPrefs::GetInt(BaseMobileAdsSDKManager::REMOVE_ADS_KEY), 1);
  // Removal can be undone: the stored flag goes back to 0 and ads are allowed again.
  BaseMobileAdsSDKManager::Instance().RemoveAds(false);
  EXPECT_EQ(PlayerPrefs::GetInt(BaseMobileAdsSDKManager::REMOVE_ADS_KEY), 0);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().CanShowAds());
}

TEST_F(AdsManagerTest, WeightedChoiceFollowsTheDraw) {
  struct Case {
    std::vector<int> weights;
    int draw;
    int chosen;  // index, -1 for none
  };
  // Each weight owns that many units of the range, in list order. For 0, 30, 70 the units 0 to 29
  // belong to index 1 and 30 to 99 to index 2, while index 0 owns none. When the weights add up to
  // 0 nobody is chosen. A weight of -50 counts as 0, so beside 30 the range is 0 to 29 and not
  // shortened.
  const Case cases[] = {
      {{0, 30, 70}, 0, 1}, {{0, 30, 70}, 29, 1}, {{0, 30, 70}, 30, 2}, {{0, 30, 70}, 99, 2},
      {{0, 0, 0}, 0, -1},  {{-50, 30}, 0, 1},    {{-50, 30}, 29, 1},
  };
  for (const auto& c : cases) {
    RestartEngine();
    PlayerPrefs::SetString(StorePref::MEDIATION_MODE, "PercentMediation");
    PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
    auto& manager = Started();
    std::vector<ScriptedAdsAdapter*> adapters;
    for (int w : c.weights) {
      adapters.push_back(&AddAdapter(AdvertiserType::Admob, w));
      adapters.back()->interLoaded = true;
    }
    // Fixes the next draw, so the case tests which adapter owns the unit and not the luck of the
    // draw.
    engine::Random::QueueInts({c.draw});
    ShowResult shown;
    manager.ShowInterstitial(shown.Callback(), false);
    const std::string label = "draw " + std::to_string(c.draw) + " over " + std::to_string(c.weights.size());
    for (std::size_t i = 0; i < adapters.size(); ++i) {
      EXPECT_EQ(adapters[i]->showInterCalls, static_cast<int>(i) == c.chosen ? 1 : 0) << label << " adapter " << i;
    }
    // All the adapters have an ad loaded, yet none has any weight, so the request fails and its
    // caller gets false.
    if (c.chosen < 0) {
      EXPECT_EQ(shown.success, false) << label;
      EXPECT_TRUE(LogContains("AdsManager Failed Show Inter from: 3 ads")) << label;
    }
  }
  EXPECT_TRUE(LogContains("Google: Admob weight 0"));  // a negative weight counts as 0
  // The 29 matches the queued draw, not the adapter's weight of 30.
  EXPECT_TRUE(LogContains("Google: AdsManager SHOW AD FROM: Admob weight 29"));
}

// Unqueued draws: a queued draw is clamped into the range, so only real draws show that the
// range reaches its top unit (the last adapter's share).
TEST_F(AdsManagerTest, WeightedDrawsReachEveryUnitUpToTheTop) {
  PlayerPrefs::SetString(StorePref::MEDIATION_MODE, "PercentMediation");
  // The shows below follow each other with no time passing between them, so the interval has to be
  // 0 or the time gate would refuse them.
  PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
  auto& manager = Started();
  auto& first = AddAdapter(AdvertiserType::Admob, 1);
  auto& last = AddAdapter(AdvertiserType::Vungle, 1);  // its one unit is the top of the range
  first.interLoaded = last.interLoaded = true;
  for (int i = 0; i < 40; ++i) {
    manager.ShowInterstitial(nullptr, false);
    // One of the two is showing, depending on the draw. Ending both spares the loop from finding
    // out which.
    first.CloseInter();
    last.CloseInter();
  }
  // With two equal weights about 20 shows each are expected from 40. For even, independent draws,
  // 5 or fewer on either side is roughly a one in 700,000 chance, so the limit leaves room for
  // luck.
  EXPECT_GT(first.showInterCalls, 5);
  EXPECT_GT(last.showInterCalls, 5) << "a draw below the sum reaches the last unit";
  // The total shows that each request led to exactly one show: none was refused and none reached
  // both adapters.
  EXPECT_EQ(first.showInterCalls + last.showInterCalls, 40);
}

TEST_F(AdsManagerTest, RotationWalksTheLoadedNetworksInTurn) {
  auto& manager = Started();
  ScriptedAdsAdapter* adapters[] = {&AddAdapter(AdvertiserType::Admob), &AddAdapter(AdvertiserType::Ironsource),
                                    &AddAdapter(AdvertiserType::Vungle)};
  for (auto* a : adapters) a->rewardLoaded = true;
  // The search starts behind the network shown last and wraps after index 2, so the fourth request
  // is back at 0.
  const int expected[] = {0, 1, 2, 0};
  for (int turn = 0; turn < 4; ++turn) {
    int before[3];
    // The counts add up over the turns, so each turn compares with the values from just before its
    // request.
    for (int i = 0; i < 3; ++i) before[i] = adapters[i]->showRewardCalls;
    manager.ShowRewardedVideo(nullptr, nullptr, true);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(adapters[i]->showRewardCalls - before[i], i == expected[turn] ? 1 : 0) << "turn " << turn;
      adapters[i]->FinishReward();
    }
  }
  EXPECT_TRUE(LogContains("AdsManager Got Reward loaded from index: 2 ads: Vungle"));
}

TEST_F(AdsManagerTest, RotationFallsBackToAnEarlierLoadedNetwork) {
  PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
  auto& manager = Started();
  auto& a = AddAdapter(AdvertiserType::Admob);
  auto& b = AddAdapter(AdvertiserType::Facebook);
  // Only A ever has an ad, so the three shows below all land on it and differ just in the way the
  // search gets there.
  a.interLoaded = true;
  b.interLoaded = false;
  manager.ShowInterstitial(nullptr, true);  // cursor -1 -> A by index, cursor 0
  a.CloseInter();
  manager.ShowInterstitial(nullptr, true);  // nothing after 0: A by fallback
  EXPECT_EQ(a.showInterCalls, 2);
  // The call counts cannot tell the fallback from a find by index, since both show A. The log
  // lines do.
  EXPECT_TRUE(LogContains("Google: AdsManager Use current 1 ads: Interstitial"));
  a.CloseInter();
  manager.ShowInterstitial(nullptr, true);  // cursor wraps to -1: A by index again
  EXPECT_EQ(a.showInterCalls, 3);
  EXPECT_EQ(b.showInterCalls, 0);
  EXPECT_TRUE(LogContains("Google: AdsManager Got Inter loaded from index: 0 ads: Admob"));
}

TEST_F(AdsManagerTest, InOrderChoiceTakesTheFirstLoaded) {
  auto& manager = Started();
  auto& a = AddAdapter(AdvertiserType::Admob);
  auto& b = AddAdapter(AdvertiserType::Ironsource);
  b.bannerLoaded = true;
  // With false the search goes through the list from the start and does not rotate. A has no
  // banner loaded, so B is taken.
  manager.ShowBanner(false);
  EXPECT_EQ(a.hideBannerCalls, 1);  // every banner hidden first
  EXPECT_EQ(b.hideBannerCalls, 1);
  EXPECT_EQ(a.showBannerCalls, 0);
  EXPECT_EQ(b.showBannerCalls, 1);
  EXPECT_TRUE(LogContains("Google: AdsManager Got Banner loaded from index: 1"));
  EXPECT_TRUE(LogContains("Google: AdsManager Banner loaded from Ironsource"));
  // One loaded adapter is enough for the manager to report a kind as ready, and the kinds are
  // reported separately.
  EXPECT_TRUE(manager.BannerIsReady());
  EXPECT_FALSE(manager.InterstitialIsReady());
  EXPECT_FALSE(manager.RewardVideoIsReady());
}

TEST_F(AdsManagerTest, EmptyListAfterSetUpFindsNothingWithoutTheEmptyListLine) {
  auto& manager = Started();
  manager.ShowBanner(false);
  ShowResult video;
  manager.ShowRewardedVideo(video.Callback(), video.Reward(), false);
  // After set-up an empty list goes through the normal search and ends in the normal failure
  // lines, with a count of 0. The caller still gets its answers.
  EXPECT_TRUE(LogContains("AdsManager Failed Show Banner: 0 ads"));
  EXPECT_TRUE(LogContains("AdsManager Failed Show Reward Video from: 0 ads"));
  EXPECT_FALSE(LogContains("List is empty"));
  EXPECT_EQ(video.success, false);
  EXPECT_EQ(video.rewardSuccess, false);
}

TEST_F(AdsManagerTest, EventFilteredShows) {
  // Interstitials and videos have separate lists of accepted events. Both are stored before the
  // start.
  PlayerPrefs::SetString(StorePref::EVA_INTER, "menu,result");
  PlayerPrefs::SetString(StorePref::EVA_REWARD, "shop");
  PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
  auto& manager = Started();
  auto& adapter = AddAdapter();
  adapter.interLoaded = adapter.rewardLoaded = true;

  ShowResult refused;
  // "battle" is not in the list, so the request is refused although an ad is loaded, and the
  // caller gets false at once.
  manager.ActionInter("battle", refused.Callback());
  EXPECT_EQ(refused.success, false);
  EXPECT_TRUE(LogContains("[warning] Google: AdsManager disable show inter "));
  ShowResult accepted;
  manager.ActionInter("Result", accepted.Callback());  // a piece of the list, any case
  EXPECT_EQ(adapter.showInterCalls, 1);
  adapter.CloseInter();
  EXPECT_EQ(accepted.success, true);
  manager.ActionInter("", nullptr);  // an empty event name is always accepted
  EXPECT_EQ(adapter.showInterCalls, 2);
  adapter.CloseInter();

  ShowResult video;
  // The refusal by event name answers both video callbacks, like a request that finds no ad.
  manager.ActionReward("battle", video.Callback(), video.Reward());
  EXPECT_EQ(video.success, false);
  EXPECT_EQ(video.rewardSuccess, false);
  EXPECT_TRUE(LogContains("[warning] Google: AdsManager disable show rewardvideo"));
  manager.ActionReward("shop", nullptr, nullptr);
  EXPECT_EQ(adapter.showRewardCalls, 1);
}

TEST_F(AdsManagerTest, StaticHelpers) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // The encoding leaves out the "=" padding: "a" gives YQ. It works on bytes, so the two-byte
  // character gives three letters. For "ab" the bits 011000 010110 0010 are filled up with two
  // zeros to 24, 22 and 8, which are Y, W and I.
  const Case cases[] = {
      {"", ""},    {"ab", "YWI"},       {"abc", "YWJj"},
      {"a", "YQ"}, {"\xc3\xa9", "w6k"}, {"http://127.0.0.1/config?x=1", "aHR0cDovLzEyNy4wLjAuMS9jb25maWc/eD0x"}};
  for (const auto& c : cases) EXPECT_EQ(BaseMobileAdsSDKManager::Base64Encode(c.plain), c.encoded) << c.plain;

  BaseMobileAdsSDKManager::loggerEnabled = true;
  (void)BaseMobileAdsSDKManager::Instance();  // installs the logger gate
  BaseMobileAdsSDKManager::SetTimeOut(7);
  // A negative time is logged and dropped, so the 7 set before stays in force. Zero is accepted
  // further down.
  BaseMobileAdsSDKManager::SetTimeOut(-1);
  EXPECT_EQ(BaseMobileAdsSDKManager::requestTimeout, 7);
  EXPECT_TRUE(LogContains("[error] Google: time must be greater than zero."));
  BaseMobileAdsSDKManager::SetTimeOut(0);
  EXPECT_EQ(BaseMobileAdsSDKManager::requestTimeout, 0);
  // This call on the manager does nothing here that the test can rely on except log the warning.
  BaseMobileAdsSDKManager::Instance().InitDone({}, false);
  EXPECT_TRUE(LogContains("[warning] Google: AdsSDK NotImplemented."));
}

TEST_F(AdsManagerTest, EveryTwentiethStartGoesToTheUpdateCheck) {
  struct Case {
    int playedBefore;
    std::optional<std::string> url;
    std::optional<std::string> fetched;  // none: set up at once without a fetch
  };
  const std::string game = "http://cfg.example/config";
  const std::string check = CheckUpdate::UrlUpdate();
  // The start first raises the counter, so 19 and 39 become 20 and 40 and go to the update check.
  // A non-empty address is passed along encoded; an absent or empty one gives the bare check
  // address. From 5 the counter becomes 6, so the address is used as it is.
  const Case cases[] = {
      {19, game, check + "?url=" + BaseMobileAdsSDKManager::Base64Encode(game)},
      {39, std::nullopt, check},
      {19, std::string(), check},
      {5, game, game},
      {5, std::string(), std::string()},  // an empty address still runs a request
      {5, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    RestartEngine();
    // Stays without a value if the fetcher is never called, which tells "no fetch" apart from a
    // fetch of an empty address.
    std::optional<std::string> fetched;
    BaseMobileAdsSDKManager::SetConfigFetcher(
        [&fetched](BaseMobileAdsSDKManager&, std::string url, std::function<void(bool)> done) -> engine::Routine {
          fetched = url;
          // Reports back without suspending first, so the whole start ends inside InitSDK and the
          // checks need no frame.
          done(true);
          co_return;
        });
    StorePref::Played(c.playedBefore);
    ShowResult started;
    BaseMobileAdsSDKManager::InitSDK(c.url, started.Callback(), false);
    const std::string label = std::to_string(c.playedBefore) + " / " + c.url.value_or("<absent>");
    EXPECT_EQ(fetched, c.fetched) << label;
    EXPECT_EQ(started.success, true) << label;
    // The counter goes up by one on each path: with a fetch, with the update check, and without
    // either.
    EXPECT_EQ(StorePref::Played(), c.playedBefore + 1) << label;
  }
}

}  // namespace
}  // namespace adstest
