/*
 * Drives the step that turns the advertiser settings list into ad adapters, and checks both the
 * adapters built and the log lines left behind. Two tests edit the list by hand and call InitDone
 * directly; the other three go through InitSDK and find the adapters built as part of start-up.
 * All of them read the result from the manager's adapter list, whose order must follow the
 * settings list.
 */
#include <gtest/gtest.h>

#include "tests/ads_game/bootstrap_fixture.h"

namespace adstest {
namespace {

class InitDone : public BootstrapTest {};

// The number in the log line is the entry's place in the settings list, not its place among the
// adapters built: ironSource sits at index 2 but becomes adapter 0.
TEST_F(InitDone, OnlyTheThirdOfThreeEnabledEntriesIsBuiltAndLogsIndexTwo) {
  auto& manager = Started();
  auto& list = manager.AdvertiserSettings();
  list = {Entry(AdvertiserType::Admob, {"a", "b", "c"}), Entry(AdvertiserType::Vungle, {"a", "b", "c", "d"}),
          Entry(AdvertiserType::Ironsource, {"key"})};
  list[0].useSDK = false;
  list[1].useSDK = false;
  MobileAdsSDKManager::InitDone();
  ASSERT_EQ(manager.AdsManagerList().size(), 1u);
  EXPECT_EQ(manager.AdsManagerList()[0]->IsAdsType(), AdvertiserType::Ironsource);
  EXPECT_TRUE(LogContains("[warning] Google: =================== AdsSDK 2 add IronsourceAds ==================="));
  EXPECT_FALSE(LogContains("AdsSDK 0 add"));
  EXPECT_FALSE(LogContains("AdsSDK 1 add"));
}

TEST_F(InitDone, UnimplementedNetworksOnlyWarn) {
  struct Case {
    AdvertiserType type;
    const char* warning;
  };
  const Case cases[] = {{AdvertiserType::Chartboost, "AdsSDK add Chartboost. But ads not implement."},
                        {AdvertiserType::Heyzap, "AdsSDK add Heyzap. But ads not implement."},
                        {AdvertiserType::AppLovin, "AdsSDK add AppLovinAds. But ads not implement."}};
  for (const Case& c : cases) {
    // Each row starts over, so the empty adapter list and the warning can be put down to that
    // row's network alone.
    Fresh();
    auto& manager = Started();
    manager.AdvertiserSettings() = {Entry(c.type, {"key", "sign"})};
    MobileAdsSDKManager::InitDone();
    EXPECT_TRUE(manager.AdsManagerList().empty()) << c.warning;
    EXPECT_TRUE(Logged(std::string("[warning] Google: ") + c.warning));
  }
}

TEST_F(InitDone, TheOverloadWithoutACallbackStillBuildsEveryAdapterInListOrder) {
  MobileAdsSDKManager::InitSDK(true);
  auto& manager = BaseMobileAdsSDKManager::Instance();
  const auto& adapters = manager.AdsManagerList();
  ASSERT_EQ(adapters.size(), 6u);
  // The shipped weights order the list: AdMob 1, ironSource 2, Audience Network 3, Plexa 4, AdColony 5, Vungle 6.
  const AdvertiserType order[] = {AdvertiserType::Admob, AdvertiserType::Ironsource, AdvertiserType::Facebook,
                                  AdvertiserType::Plexa, AdvertiserType::AdColony,   AdvertiserType::Vungle};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(adapters[i]->IsAdsType(), order[i]) << i;
  EXPECT_TRUE(LogContains("AdsSDK 0 add AdmobAds"));
  EXPECT_TRUE(LogContains("AdsSDK 5 add VungleAds"));
  // Each adapter's own lines follow its factory line.
  std::size_t factory = 0;
  // Stays 0 if the adapter never logs its own line, and the strict comparison after the loop then
  // fails.
  std::size_t own = 0;
  for (std::size_t i = 0; i < logLines().size(); ++i) {
    if (logLines()[i].find("AdsSDK 1 add IronsourceAds") != std::string::npos) factory = i;
    if (logLines()[i].find("IronsourceAdsManager SDK gameId: ") != std::string::npos) own = i;
  }
  EXPECT_LT(factory, own);
}

TEST_F(InitDone, AFailedFetchStillBuildsTheAdaptersThenReportsFalse) {
  // The fetcher ignores the address and touches no network. It waits a frame before reporting
  // failure, so the callback cannot run inside InitSDK itself.
  BaseMobileAdsSDKManager::SetConfigFetcher(
      [](BaseMobileAdsSDKManager&, std::string, std::function<void(bool)> done) -> engine::Routine {
        co_await engine::NextFrame();
        done(false);
      });
  std::vector<std::string> order;
  MobileAdsSDKManager::InitSDK(
      "http://127.0.0.1:9/config",
      [&](bool ok) {
        order.push_back(std::string("callback ") + (ok ? "true" : "false") + " with " +
                        std::to_string(BaseMobileAdsSDKManager::Instance().AdsManagerList().size()) + " adapters");
      },
      true);
  EXPECT_TRUE(order.empty());
  RunFrames(3);
  // The text is built inside the callback, so "6 adapters" proves they existed before the caller
  // was told; one element proves a single call.
  EXPECT_EQ(order, (std::vector<std::string>{"callback false with 6 adapters"}));
}

TEST_F(InitDone, ASecondStartAddsNoSecondSetOfAdapters) {
  MobileAdsSDKManager::InitSDK(true);
  MobileAdsSDKManager::InitSDK(nullptr, true);
  EXPECT_EQ(BaseMobileAdsSDKManager::Instance().AdsManagerList().size(), 6u);
}

}  // namespace
}  // namespace adstest
