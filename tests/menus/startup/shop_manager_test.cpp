/*
 * Boots the game on a headless engine and checks what start-up leaves behind: a running ads SDK
 * and push client, a screen that never sleeps, and an install report when the stored app id allows
 * one. A local HTTP server takes the place of the graph service, so reports can be counted and
 * read. Its address and any stored app id must be in place before Boot loads the boot scene. After
 * that the tests run frames until the awaited effect shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "clients/push/push_client.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/screen_sleep.h"
#include "foundation/boot/scene_index.h"
#include "game/game_content.h"
#include "menus/startup/shop_manager.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

class ServiceStartUp : public testsupport::HeadlessEngineTest {
 protected:
  // The reply and the server's address are set here, before any scene loads, so no test can boot
  // against the configured graph address.
  ServiceStartUp() {
    EXPECT_TRUE(graph.Start());
    testsupport::Reply reply;
    reply.body = "{\"success\":true}";
    graph.SetReply(reply);
    auto settings = engine::AppSettings::All();
    settings["social"]["graph_base_url"] = graph.Url("");
    UseSettings(settings);
  }
  // The flag is static and outlives the engine. Left on, it would let the logger check in a later
  // test pass without the SDK having set it.
  ~ServiceStartUp() override { BaseMobileAdsSDKManager::loggerEnabled = false; }

  void Boot() {
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
  }
  /// Frames run (with real time for the local server to answer) until `count` reports arrived.
  bool WaitForReports(std::size_t count) {
    // The sleep gives the server real time to answer, as frames alone may run faster than a
    // request. More reports than `count` also end the wait, so tests that need an exact number
    // check it themselves.
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return graph.RequestCount() >= count;
        },
        400);
  }

  testsupport::LocalHttpServer graph;
};

TEST_F(ServiceStartUp, StartsEveryServiceWhenTheBootSceneStarts) {
  Boot();
  RunFrames(2);
  EXPECT_TRUE(ShopManager::ServicesStarted());
  EXPECT_TRUE(BaseMobileAdsSDKManager::loggerEnabled) << "the SDK starts with its logger on";
  EXPECT_EQ(StorePref::TimeShowAds(), ShopManager::kSecondsBetweenInterstitials);
  EXPECT_EQ(engine::ScreenSleep::timeout(), engine::ScreenSleep::NeverSleep);
  EXPECT_TRUE(push::PushClient::IsStarted());
  EXPECT_EQ(push::PushClient::Calls().appId, engine::AppSettings::GetString("push", "app_id", "?"));
  EXPECT_TRUE(push::PushClient::Calls().handlerGiven);
  // The configuration fetch ends (refused here), and the SDK calls back.
  ASSERT_TRUE(RunUntil([this] { return LogContains("========InitSDK Callback done============="); }, 300));
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
}

TEST_F(ServiceStartUp, RunsOncePerRunEvenWhenTheMainSceneLoadsAgain) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 300));
  RunFrames(30);
  // The main scene has already loaded once by itself. This second load would raise `starts` to 2
  // or add a second ShopManager if start-up were tied to the scene.
  engine::SceneManager::LoadScene(SceneIndex::MainScene);
  RunFrames(30);
  EXPECT_EQ(push::PushClient::Calls().starts, 1);
  EXPECT_EQ(engine::Engine::Current().world().FindObjectsOfType<ShopManager>().size(), 1u);
}

TEST_F(ServiceStartUp, TheInstallReportGoesOutOnlyForAUsableAppId) {
  struct Case {
    const char* name;
    const char* stored;
    const char* path;  // nullptr: no report
  };
  const Case cases[] = {
      {"disabled", "disable", nullptr},
      {"empty", "", nullptr},
      {"blanks", "   ", nullptr},
      {"trimmed", "  123 ", "/123/activities"},
  };
  for (const Case& c : cases) {
    // Services start once per run, so each case needs a fresh engine. The app id is stored after
    // the reinstall and before Boot, in time for start-up to read it.
    ReinstallEngine();
    graph.ClearRequests();
    engine::PlayerPrefs::SetString(StorePref::FB_APP_ID, c.stored);
    Boot();
    ASSERT_TRUE(RunUntil([] { return BaseMobileAdsSDKManager::Instance().IsInitialized(); }, 300)) << c.name;
    // The result is ignored on purpose: for the cases without a report the wait runs out, which
    // gives an unwanted report time to arrive before the count is checked.
    WaitForReports(1);
    RunFrames(5);
    if (c.path == nullptr) {
      EXPECT_EQ(graph.RequestCount(), 0u) << c.name;
    } else {
      ASSERT_EQ(graph.RequestCount(), 1u) << c.name;
      EXPECT_EQ(graph.Requests()[0].path, c.path) << c.name;
      EXPECT_EQ(graph.Requests()[0].FormValue("event"), "MOBILE_APP_INSTALL") << c.name;
    }
  }
}

TEST_F(ServiceStartUp, APushClientThatFailsToStartStopsNothingElse) {
  // A usable id makes a report due, so its arrival below shows that the failed push start did not
  // hold it back.
  engine::PlayerPrefs::SetString(StorePref::FB_APP_ID, "123");
  auto settings = engine::AppSettings::All();
  settings["clients"]["push"]["start_fails"] = true;
  UseSettings(settings);
  Boot();
  RunFrames(2);
  EXPECT_FALSE(push::PushClient::IsStarted());
  // The failed attempt is still counted, and it is not repeated.
  EXPECT_EQ(push::PushClient::Calls().starts, 1);
  EXPECT_EQ(engine::ScreenSleep::timeout(), engine::ScreenSleep::NeverSleep);
  ASSERT_TRUE(WaitForReports(1));
  EXPECT_EQ(graph.Requests()[0].path, "/123/activities");
  // The game went on to its menu.
  EXPECT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 300));
}

TEST_F(ServiceStartUp, AnOpenedNotificationWritesItsMarkerLine) {
  Boot();
  RunFrames(2);
  ASSERT_TRUE(push::PushClient::IsStarted());
  // Checked before the event is raised, so the line found afterwards can only come from the opened
  // notification.
  EXPECT_FALSE(LogContains(ShopManager::kNotificationOpenedLine));
  push::PushClient::RaiseOpened({"n1", "Come back", "Your daily gift is waiting"});
  RunFor(0.5);
  EXPECT_TRUE(LogContains(ShopManager::kNotificationOpenedLine));
}

}  // namespace
}  // namespace fighter
