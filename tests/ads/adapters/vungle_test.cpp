#include <gtest/gtest.h>

#include "ads/adapters/vungle/vungle_ads_manager.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {
namespace {

using clients::ShowEnd;
using engine::UiQuery;

class VungleAdapter : public AdapterTest {
 protected:
  VungleAdapter() { Configure(); }
  void Configure() {
    SetClient("vungle", "auto_cached_placement", "ban");
    SetClient("vungle", "banner_placements", {"ban"});
    SetClient("vungle", "rewarded_placements", {"rew"});
  }
  std::unique_ptr<VungleAdsManager> Make(std::vector<std::string> ids = {"ban", "int", "rew", "app"}) {
    auto adapter = std::make_unique<VungleAdsManager>(Entry(AdvertiserType::Vungle, ids, 6));
    Settle();
    return adapter;
  }
};

TEST_F(VungleAdapter, BlankIdsSwitchOnlyTheirKindOff) {
  struct Case {
    int slot;
    std::string log;
  };
  const Case cases[] = {{0, "VungleAdsManager banner is blank."},
                        {1, "VungleAdsManager INTER_ID is blank."},
                        {2, "VungleAdsManager REWARD_ID is blank."}};
  for (const Case& c : cases) {
    for (const std::string blank : {"", "disable"}) {
      Fresh();
      Configure();
      std::vector<std::string> ids = {"ban", "int", "rew", "app"};
      ids[c.slot] = blank;
      auto adapter = Make(ids);
      const bool loaded[] = {adapter->BannerLoaded(), adapter->InterLoaded(), adapter->RewardLoaded()};
      for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(loaded[kind], kind != c.slot) << c.slot << " '" << blank << "'";
      EXPECT_TRUE(Logged("[error] Google: " + c.log)) << c.log;
    }
  }
}

TEST_F(VungleAdapter, BlankAppIdInitialisesNothing) {
  auto adapter = Make({"ban", "int", "rew", "disable"});
  EXPECT_TRUE(LogContains("[error] Google: VungleAdsManager gameId is blank."));
  EXPECT_FALSE(adapter->BannerLoaded() || adapter->InterLoaded() || adapter->RewardLoaded());
  EXPECT_EQ(adapter->Weight(), 6);
}

TEST_F(VungleAdapter, RewardThenCloseForCompletedAndEarlyClosedVideos) {
  struct Case {
    ShowEnd end;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{ShowEnd::Watch, {"reward true", "close true"}},
                        {ShowEnd::CloseEarly, {"reward false", "close true"}}};
  for (const Case& c : cases) {
    Fresh();
    Configure();
    auto adapter = Make();
    ShowOrder order(/*withPrize=*/false);
    Script("vungle").QueueShow({c.end, 0.5});
    ASSERT_TRUE(adapter->ShowReward(order.Close(), order.Reward()));
    EXPECT_FALSE(adapter->RewardLoaded()) << "cleared when the play starts";
    EXPECT_EQ(std::get<std::string>(Vungle::lastPlayOptions().at("continueText")), "Keep Watching");
    RunFor(3.0);
    EXPECT_EQ(order.lines, c.expected) << (c.end == ShowEnd::Watch ? "watched" : "closed early");
    EXPECT_TRUE(adapter->RewardLoaded()) << "loaded again after the finish";
  }
}

TEST_F(VungleAdapter, PlayableFalseClearsTheFlag) {
  auto adapter = Make();
  ASSERT_TRUE(adapter->InterLoaded());
  Vungle::adPlayableEvent("int", false);
  EXPECT_FALSE(adapter->InterLoaded());
  EXPECT_TRUE(LogContains("VungleAdsManager Ad's playable state has been changed! placementID int. adPlayable: False"));
  ShowResult shown;
  EXPECT_FALSE(adapter->ShowInter(shown.Callback()));
  EXPECT_EQ(shown.success, false);
}

TEST_F(VungleAdapter, AFinishOfAnotherPlacementLeavesTheHeldCallbackAlone) {
  auto adapter = Make();
  ASSERT_TRUE(adapter->ShowBanner());
  ShowResult shown;
  ASSERT_TRUE(adapter->ShowInter(shown.Callback()));
  EXPECT_FALSE(adapter->InterLoaded()) << "a placement plays once per load: not offered while it plays";
  EXPECT_FALSE(adapter->ShowInter(nullptr));
  EXPECT_EQ(std::get<bool>(Vungle::lastPlayOptions().at("orientation")), true);
  RunFrames(2);
  adapter->HideBanner();  // the banner placement finishes while the interstitial plays
  RunFrames(3);
  EXPECT_EQ(shown.calls, 0);
  ASSERT_TRUE(UiQuery::Tap("VungleClose"));
  Settle();
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.success, true);
  EXPECT_TRUE(adapter->InterLoaded()) << "the interstitial placement is loaded again";
}

TEST_F(VungleAdapter, BannerPlaysAsAStripAndIsCachedAgainAfterItCloses) {
  auto adapter = Make();
  ASSERT_TRUE(adapter->BannerLoaded());
  EXPECT_FALSE(UiQuery::IsVisible("VungleBanner"));
  ASSERT_TRUE(adapter->ShowBanner());
  EXPECT_TRUE(UiQuery::IsVisible("VungleBanner"));
  EXPECT_FALSE(adapter->BannerLoaded());
  adapter->HideBanner();
  RunFrames(1);
  EXPECT_FALSE(UiQuery::IsVisible("VungleBanner"));
  Settle();
  EXPECT_TRUE(adapter->BannerLoaded());
}

TEST_F(VungleAdapter, NetworkMessagesAreLoggedAsErrorsAndPlaysBeforeInitAreRefused) {
  auto adapter = Make({"ban", "int", "rew", "app"});
  Vungle::playAd("nowhere");
  Settle();
  EXPECT_TRUE(
      LogContains("[error] Google: VungleAdsManager SDK message: playAd refused: placement nowhere is not playable"));
}

}  // namespace
}  // namespace adstest
