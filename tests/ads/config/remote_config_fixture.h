#pragma once
// The ads manager with the remote configuration plugged in, the settings
// pointing the update server at a local HTTP server, and a way to run frames
// while real time passes (the requests travel in real time).

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/config/ads_remote_config.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/platform/web_request.h"
#include "tests/support/ads_manager_fixture.h"
#include "tests/support/local_http_server.h"

namespace adstest {

inline testsupport::Reply Answer(int status, std::string body, double delaySeconds = 0) {
  testsupport::Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.delaySeconds = delaySeconds;
  return reply;
}

class RemoteConfigTest : public AdsManagerTest {
 protected:
  RemoteConfigTest() {
    EXPECT_TRUE(server.Start());
    AdsRemoteConfig::Install();
    SetAdsSetting("qx_server", server.Url(""));
    engine::UrlOpener::ClearRequests();
  }
  ~RemoteConfigTest() override { engine::UrlOpener::ClearRequests(); }

  /// Changes one ads setting for this engine and every restart of it.
  void SetAdsSetting(const std::string& key, nlohmann::json value) {
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"][key] = std::move(value);
    UseSettings(all);
  }

  /// Steps frames (sleeping a little between them) until `condition` holds; false after `seconds`.
  bool RunUntilReal(const std::function<bool()>& condition, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::WebClient::Poll();  // the frame loop's input phase does this in the game
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  /// Starts the SDK with `url` and runs until its callback arrives; the callback's value.
  std::optional<bool> StartAndWait(std::optional<std::string> url) {
    BaseMobileAdsSDKManager::InitSDK(std::move(url), started.Callback(), true);
    RunUntilReal([&] { return started.calls > 0; });
    return started.success;
  }

  testsupport::LocalHttpServer server;
  ShowResult started;
};

}  // namespace adstest
