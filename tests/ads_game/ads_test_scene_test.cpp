#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ads/game/ads_test.h"
#include "engine/core/scene_manager.h"
#include "tests/ads_game/bootstrap_fixture.h"
#include "tests/support/local_http_server.h"

namespace adstest {
namespace {

using engine::UiQuery;

class AdsTestScene : public BootstrapTest {
 protected:
  AdsTestScene() {
    // The scene's own configuration address is a local server that answers nothing useful.
    EXPECT_TRUE(server.Start());
    nlohmann::json all = engine::AppSettings::All();
    all["ads_test"]["config_url"] = server.Url("/test/config");
    UseSettings(all);
    AdsTest::RegisterScene();
    engine::SceneManager::LoadScene(AdsTest::kAdsTestSceneIndex);
    // The start (the request answered by the server), then the loads.
    RunUntilReal([] { return BaseMobileAdsSDKManager::Instance().IsInitialized(); });
    RunFrames(20);
  }

  /// Frames as the game loop runs them (web replies polled each frame), while real time passes.
  void RunUntilReal(const std::function<bool()>& condition, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  testsupport::LocalHttpServer server;
};

TEST_F(AdsTestScene, StartsTheSdkThroughTheOneStartPathWithItsOwnAddressAndBuildsEveryAdapter) {
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u) << "the scene's configuration address was fetched";
  EXPECT_EQ(requests[0].path, "/test/config");
  EXPECT_EQ(requests[0].query.substr(0, 4), "p=1&");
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
