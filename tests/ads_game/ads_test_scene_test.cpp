#include <gtest/gtest.h>

#include "ads/game/ads_test.h"
#include "engine/core/scene_manager.h"
#include "tests/ads_game/bootstrap_fixture.h"

namespace adstest {
namespace {

using engine::UiQuery;

class AdsTestScene : public BootstrapTest {
 protected:
  AdsTestScene() {
    AdsTest::RegisterScene();
    engine::SceneManager::LoadScene(AdsTest::kAdsTestSceneIndex);
    RunFrames(20);  // the start (its fetch fails: no configuration server here), then the loads
  }
};

TEST_F(AdsTestScene, StartsTheSdkWithItsOwnAddressAndBuildsEveryAdapter) {
  EXPECT_EQ(BaseMobileAdsSDKManager::Instance().AdsManagerList().size(), 6u);
  EXPECT_TRUE(LogContains("[error] Google: ========InitSDK Callback done============="));
  EXPECT_EQ(StorePref::TimeShowAds(), 3);
}

TEST_F(AdsTestScene, ButtonsShowAndHideBannersInOrderAndInTurn) {
  ASSERT_TRUE(UiQuery::Tap("ShowBanner"));
  EXPECT_TRUE(UiQuery::IsVisible("AdmobBanner"));
  ASSERT_TRUE(UiQuery::Tap("ShowNextBanner"));  // the turn starts at the first network
  EXPECT_TRUE(UiQuery::IsVisible("AdmobBanner"));
  ASSERT_TRUE(UiQuery::Tap("ShowNextBanner"));
  RunFrames(1);
  EXPECT_FALSE(UiQuery::IsVisible("AdmobBanner"));
  EXPECT_TRUE(UiQuery::IsVisible("IronsourceBanner")) << "the next network in turn";
  ASSERT_TRUE(UiQuery::Tap("HideBanner"));
  RunFrames(1);
  EXPECT_FALSE(UiQuery::IsVisible("IronsourceBanner"));
}

TEST_F(AdsTestScene, InterstitialAndRewardedButtonsShowOverlaysAndLogTheirCallbacks) {
  struct Case {
    const char* button;
    const char* log;
  };
  const Case cases[] = {
      {"ShowInter", "======== Inter Ads Close callback True============="},
      {"ShowNextInter", "======== Inter Ads Close callback True============="},
      {"ShowReward", "======== Reward Ads Close callback True============="},
      {"ShowNextReward", "======== Reward Ads Close callback: True============="},
  };
  for (const Case& c : cases) {
    const int before = CountLog(c.log);
    ASSERT_TRUE(UiQuery::Tap(c.button)) << c.button;
    RunFrames(2);
    const std::string open = OpenOverlay();
    ASSERT_FALSE(open.empty()) << c.button;
    RunFor(2.5);  // to the end of the video
    ASSERT_TRUE(UiQuery::Tap(open + "Close")) << c.button;
    RunFor(4.0);  // the interstitial time gate of the test scene is 3 s
    EXPECT_EQ(CountLog(c.log), before + 1) << c.button;
  }
  EXPECT_FALSE(LogContains("callback False")) << "every show ended as shown and closed";
  EXPECT_TRUE(LogContains("======== Reward Ads success: True  |type "));
}

}  // namespace
}  // namespace adstest
