#include <gtest/gtest.h>

#include "ads/adapters/plexa/plexa_ads_manager.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::ShowEnd;
using engine::UiQuery;

class PlexaAdapter : public AdapterTest {
 protected:
  PlexaAdapter() { Configure(); }
  void Configure() {
    SetClient("plexa", "placements", {"banner", "video", "rewardedVideo"});
    SetClient("plexa", "banner_placements", {"banner"});
    SetClient("plexa", "rewarded_placements", {"rewardedVideo"});
  }
  std::unique_ptr<PlexaAdsManager> Make(const std::string& gameId = "1000001", bool testMode = false) {
    auto adapter = std::make_unique<PlexaAdsManager>(
        Entry(AdvertiserType::Plexa, {"banner", "video", "rewardedVideo", gameId}, 8), testMode);
    Settle();
    return adapter;
  }
};

TEST_F(PlexaAdapter, EmptyOrDisabledGameIdLeavesTheNetworkAlone) {
  for (const std::string id : {"", "disable"}) {
    Fresh();
    Configure();
    auto adapter = Make(id);
    EXPECT_EQ(adapter->Weight(), 0) << id;
    EXPECT_FALSE(adapter->BannerLoaded() || adapter->InterLoaded() || adapter->RewardLoaded()) << id;
    EXPECT_FALSE(plexa::PlexaAds::IsInitialized()) << id;
  }
}

TEST_F(PlexaAdapter, ResultByKindTable) {
  struct Case {
    const char* name;
    bool rewarded;
    ShowEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"inter failed", false, ShowEnd::FailToShow, {"close false"}},
      {"inter skipped", false, ShowEnd::CloseEarly, {"close true"}},
      {"inter finished", false, ShowEnd::Watch, {"close true"}},
      {"reward failed", true, ShowEnd::FailToShow, {"reward false", "close false"}},
      {"reward skipped", true, ShowEnd::CloseEarly, {"reward false", "close true"}},
      {"reward finished", true, ShowEnd::Watch, {"reward true", "close true"}},
  };
  for (const Case& c : cases) {
    Fresh();
    Configure();
    auto adapter = Make();
    ShowOrder order(/*withPrize=*/false);
    Script("plexa").QueueShow({c.end, 0.5});
    ASSERT_TRUE(c.rewarded ? adapter->ShowReward(order.Close(), order.Reward()) : adapter->ShowInter(order.Close()))
        << c.name;
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << c.name;
    EXPECT_TRUE(c.rewarded ? adapter->RewardLoaded() : adapter->InterLoaded()) << c.name << ": kept loaded";
  }
}

TEST_F(PlexaAdapter, BannerPositionCodes) {
  struct Case {
    const char* stored;
    plexa::BannerPosition position;
    bool warned;
  };
  const Case cases[] = {{"0", plexa::BannerPosition::TOP_CENTER, false},
                        {"1", plexa::BannerPosition::BOTTOM_CENTER, false},
                        {"4", plexa::BannerPosition::BOTTOM_CENTER, true}};
  for (const Case& c : cases) {
    Fresh();
    Configure();
    engine::PlayerPrefs::SetString(StorePref::BANNER_POSITION, c.stored);
    auto adapter = Make();
    EXPECT_EQ(plexa::Banner::position(), c.position) << c.stored;
    EXPECT_EQ(Logged("PlexaAdsManager unknown banner position"), c.warned) << c.stored;
    ASSERT_TRUE(adapter->ShowBanner());
    EXPECT_TRUE(UiQuery::IsVisible("PlexaBanner"));
    adapter->HideBanner();
    EXPECT_FALSE(UiQuery::IsVisible("PlexaBanner"));
    EXPECT_TRUE(adapter->BannerLoaded()) << "hidden, not destroyed";
  }
}

TEST_F(PlexaAdapter, TestModeReachesTheNetwork) {
  auto adapter = Make("1000001", true);
  ASSERT_TRUE(adapter->ShowInter(nullptr));
  RunFrames(2);
  EXPECT_EQ(UiQuery::TextOf("PlexaTitle"), "Plexa Ads (test mode)\nInterstitial");
}

TEST_F(PlexaAdapter, NothingIsReadyBeforeTheNetworkStarts) {
  EXPECT_FALSE(plexa::PlexaAds::IsReady("video"));
  struct Listener : plexa::IPlexaAdsListener {
    void OnPlexaAdsReady(const std::string&) override {}
    void OnPlexaAdsDidError(const std::string&) override {}
    void OnPlexaAdsDidStart(const std::string&) override {}
    void OnPlexaAdsDidFinish(const std::string&, plexa::ShowResult r) override { result = r; }
    std::optional<plexa::ShowResult> result;
  } listener;
  plexa::PlexaAds::AddListener(&listener);
  plexa::PlexaAds::Show("video");
  EXPECT_FALSE(listener.result);
  Settle();
  plexa::PlexaAds::RemoveListener(&listener);
  EXPECT_EQ(listener.result, plexa::ShowResult::Failed);
}

}  // namespace
}  // namespace adstest
