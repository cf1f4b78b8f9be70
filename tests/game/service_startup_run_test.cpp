// The game run headless against local stand-ins for its outside services:
// the ads configuration server, the analytics collector and the social
// network's install endpoint. Each hears exactly one request, in the order
// the start-up makes them: the configuration request and the analytics
// client's session start leave in the boot scene's first frame (the server
// may take them in either order), the install report only once the
// configuration has answered.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "foundation/boot/scene_index.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

class ServiceStartUpRun : public testsupport::HeadlessEngineTest {};

TEST_F(ServiceStartUpRun, EachServiceHearsOneRequestInTheStartUpsOrder) {
  testsupport::LocalHttpServer services;
  ASSERT_TRUE(services.Start());
  // The configuration brings the app id the install report goes out under.
  testsupport::Reply config;
  config.body = "FB_APP_ID=4242\nDEBUG=false\n";
  services.SetReply("/config", config);
  testsupport::Reply ok;
  ok.body = "{}";
  services.SetReply(ok);
  auto settings = engine::AppSettings::All();
  settings["ads_sdk"]["config_url"] = services.Url("/config");
  settings["ads_sdk"]["qx_server"] = services.Url("");
  settings["analytics"]["collect_url"] = services.Url("/collect");
  settings["social"]["graph_base_url"] = services.Url("");
  UseSettings(settings);

  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (services.RequestCount() < 3 && std::chrono::steady_clock::now() < deadline) {
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  RunFor(3.0);  // nothing more follows
  const auto requests = services.Requests();
  ASSERT_EQ(requests.size(), 3u);
  const bool configFirst = requests[0].path == "/config";
  const auto& configRequest = requests[configFirst ? 0 : 1];
  const auto& sessionStart = requests[configFirst ? 1 : 0];
  EXPECT_EQ(configRequest.method, "GET");
  EXPECT_EQ(configRequest.path, "/config");
  EXPECT_NE(configRequest.query.find("p=1"), std::string::npos) << "the SDK's first start: " << configRequest.query;
  EXPECT_EQ(sessionStart.path, "/collect");
  EXPECT_EQ(sessionStart.FormValue("sc"), "start");
  EXPECT_EQ(sessionStart.FormValue("tid"), engine::AppSettings::GetString("analytics", "tracking_id", "?"));
  EXPECT_EQ(requests[2].method, "POST");
  EXPECT_EQ(requests[2].path, "/4242/activities");
  EXPECT_EQ(requests[2].FormValue("event"), "MOBILE_APP_INSTALL");
  EXPECT_EQ(GameErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fighter
