/*
 * Runs the SDK start against a local HTTP server or a closed port, then checks which requests went
 * out, what the callback reported and which configuration is in force. Each test calls PointAt
 * before Start, because the addresses come from the settings, and then RunUntilReal, which polls
 * web replies and runs frames until a condition holds. The manager's fetcher and time-out are
 * static, so the fixture puts them back between tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/game/ads_network_start.h"
#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"
#include "tests/support/closed_port.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace {

/// A headless run whose settings point every ads address at `base`.
class AdsNetworkStartTest : public testsupport::HeadlessEngineTest {
 protected:
  AdsNetworkStartTest() {
    // Without a custom fetcher the configuration request goes over HTTP to the address in the
    // settings, where the test server can count it.
    BaseMobileAdsSDKManager::SetConfigFetcher(nullptr);
    BaseMobileAdsSDKManager::loggerEnabled = false;
    host = engine::GameObject::Create("Services")->AddComponent<engine::Component>();
  }
  ~AdsNetworkStartTest() override {
    BaseMobileAdsSDKManager::SetConfigFetcher(nullptr);
    // A start copies the configured time-out into this static; zero keeps the 2 s from reaching
    // later tests.
    BaseMobileAdsSDKManager::requestTimeout = 0;
    LogUtils::SetLoggerGate(nullptr);
    engine::AppSettings::LoadDefault();
  }

  static void PointAt(const std::string& base) {
    // Reloading the defaults first drops whatever an earlier call changed. `base` must not end in
    // a slash, since the paths are appended to it.
    engine::AppSettings::LoadDefault();
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"]["config_url"] = base + "/config";
    all["ads_sdk"]["qx_server"] = base;
    // Well below the 10 s that RunUntilReal waits by default, so an unanswered fetch can fail
    // before the test gives up.
    all["ads_sdk"]["config_timeout_seconds"] = 2;
    all["social"]["graph_base_url"] = base;
    engine::AppSettings::Set(all);
  }

  /// Frames as the game loop runs them (web replies polled each frame), while real time passes.
  int RunUntilReal(const std::function<bool()>& condition, double seconds = 10.0) {
    // The limit is in real time because replies arrive over a socket, whatever the frame clock
    // says. Reaching it is not reported, so callers must check the outcome themselves.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int frames = 0;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      engine::WebClient::Poll();
      RunFrames(1);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }

  engine::Ref<engine::Component> host;
  // Empty until the callback runs, which lets a test tell "no answer yet" from a reported failure.
  std::optional<bool> started;
};

TEST_F(AdsNetworkStartTest, FetchesTheConfigurationAtStartThenReportsTheInstall) {
  testsupport::LocalHttpServer server;
  ASSERT_TRUE(server.Start());
  PointAt(server.Url(""));
  testsupport::Reply config;
  config.body = "FB_APP_ID=123456\nTIME_ADS=25\n";
  server.SetReply("/config", config);
  testsupport::Reply report;
  report.body = "{\"success\":true}";
  server.SetReply("/123456/activities", report);

  AdsNetworkStart::Start(*host, false, [this](bool ok) { started = ok; });
  // Waits for the second request, not for the callback: the report's path contains the FB_APP_ID
  // from the first reply, so it can only follow the configuration.
  RunUntilReal([&] { return server.RequestCount() >= 2; });
  EXPECT_EQ(started, true);
  EXPECT_EQ(StorePref::TimeShowAds(), 25);
  const auto requests = server.Requests();
  // Stops the test here if a request is absent, as the lines below index both.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/config");
  EXPECT_EQ(requests[0].query.substr(0, 4), "p=1&");
  EXPECT_EQ(requests[1].path, "/123456/activities");
  EXPECT_EQ(requests[1].FormValue("event"), "MOBILE_APP_INSTALL");
  EXPECT_EQ(BaseMobileAdsSDKManager::requestTimeout, 2);
  EXPECT_EQ(BaseMobileAdsSDKManager::Instance().AdsManagerList().size(), 6u) << "one adapter per used network";
}

TEST_F(AdsNetworkStartTest, AnotherAddressWithoutTheInstallReportFetchesThatAddressOnly) {
  testsupport::LocalHttpServer server;
  ASSERT_TRUE(server.Start());
  PointAt(server.Url(""));
  testsupport::Reply config;
  // The app id is supplied as before, so a missing report can only be due to `installReport` being
  // false.
  config.body = "FB_APP_ID=123456\n";
  server.SetReply("/other/config", config);

  AdsStartOptions options;
  options.configUrl = server.Url("/other/config");
  options.installReport = false;
  AdsNetworkStart::Start(*host, options, [this](bool ok) { started = ok; });
  RunUntilReal([&] { return started.has_value(); });
  RunUntilReal([] { return false; }, 0.3);  // time for a report that must not come
  EXPECT_EQ(started, true);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u) << "no install report";
  EXPECT_EQ(requests[0].path, "/other/config");
  EXPECT_EQ(BaseMobileAdsSDKManager::Instance().AdsManagerList().size(), 6u);
}

TEST_F(AdsNetworkStartTest, ASecondStartIsRefusedAndAddsNoAdapters) {
  // With nothing listening the first fetch fails, yet that start still counts: the second is
  // refused and its callback never runs.
  testsupport::ClosedPort down;
  PointAt(down.Url(""));
  AdsNetworkStart::Start(*host, AdsStartOptions{}, [this](bool ok) { started = ok; });
  RunUntilReal([&] { return started.has_value(); });
  std::optional<bool> again;
  AdsNetworkStart::Start(*host, AdsStartOptions{}, [&again](bool ok) { again = ok; });
  // The condition is never true, so this polls for the full 0.3 s and gives a late second callback
  // the chance to show up.
  RunUntilReal([] { return false; }, 0.3);
  EXPECT_FALSE(again.has_value());
  EXPECT_EQ(BaseMobileAdsSDKManager::Instance().AdsManagerList().size(), 6u);
}

TEST_F(AdsNetworkStartTest, ServerDownTheGameCarriesOnWithTheStoredConfiguration) {
  testsupport::ClosedPort down;
  PointAt(down.Url(""));
  // Stored before the start, so reading 33 afterwards shows that a failed fetch leaves the saved
  // value in force.
  engine::PlayerPrefs::SetString("TIME_ADS", "33");  // from an earlier run

  AdsNetworkStart::Start(*host, false, [this](bool ok) { started = ok; });
  const std::uint64_t before = engine().time().frameCount;
  RunUntilReal([&] { return started.has_value(); });
  // False reports the failed fetch only; the manager still ends up initialized.
  EXPECT_EQ(started, false);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  EXPECT_EQ(StorePref::TimeShowAds(), 33);
  RunFrames(30);  // and the frames go on
  EXPECT_GE(engine().time().frameCount, before + 30);
}

}  // namespace
