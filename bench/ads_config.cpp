// The remote ads configuration's cost to the frame: a frame of a headless engine
// while the configuration request waits on a server that does not answer, the
// same while the server is down (refused at once), and applying a reply of 60 lines.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ads/config/ads_remote_config.h"
#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/core/engine.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/web_request.h"
#include "game/engine_factory.h"
#include "tests/support/closed_port.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace {

// Times frames after InitSDK has been given an address under `base`; the caller decides how that
// address behaves. Setup and cleanup stay outside the timed loop. The folder is declared before
// the engine, so it is destroyed after it.
void RunFramesDuringStart(benchmark::State& state, const std::string& base) {
  testsupport::TempFolder folder;
  engine::EngineSettings settings;
  settings.persistentDataPath = folder.path();
  const auto made = fighter::MakeGameEngine(settings);
  engine::Engine& engine = *made;
  engine::AppSettings::LoadDefault();
  // A copy is edited and set back whole, so the other default settings keep their values.
  nlohmann::json all = engine::AppSettings::All();
  all["ads_sdk"]["qx_server"] = base;
  engine::AppSettings::Set(all);
  AdsRemoteConfig::Install();
  BaseMobileAdsSDKManager::InitSDK(base + "/config", nullptr, false);
  for (auto _ : state) {
    // Polled inside the timed loop, since the cost of the web client is part of what is measured.
    engine::WebClient::Poll();
    engine.Step();
  }
  engine::WebClient::Shutdown(0.0);
  // The fetcher is static state and would otherwise carry over into the next benchmark of this
  // process.
  BaseMobileAdsSDKManager::SetConfigFetcher(nullptr);
}

void BM_FrameWhileConfigRequestWaits(benchmark::State& state) {
  testsupport::LocalHttpServer server;
  if (!server.Start()) {
    state.SkipWithError("no local server");
    return;
  }
  testsupport::Reply slow;
  // Far longer than a default run, so the frames are timed with the request still pending.
  slow.delaySeconds = 120;
  server.SetReply(slow);
  RunFramesDuringStart(state, server.Url(""));
  server.Stop();
}
BENCHMARK(BM_FrameWhileConfigRequestWaits);

void BM_FrameWithConfigServerDown(benchmark::State& state) {
  testsupport::ClosedPort down;
  RunFramesDuringStart(state, down.Url(""));
}
BENCHMARK(BM_FrameWithConfigServerDown);

void BM_ApplyConfigText(benchmark::State& state) {
  testsupport::TempFolder folder;
  engine::EngineSettings settings;
  settings.persistentDataPath = folder.path();
  // Held only to keep the engine alive until the function ends.
  const auto made = fighter::MakeGameEngine(settings);
  std::string reply;
  // Ten rounds of six lines make the 60 lines counted as items below; change both together. Every
  // key comes back ten times.
  for (int i = 0; i < 10; ++i) {
    reply += "TIME_ADS=20\r\nLEVEL_ADS=3\r\nAndroid_Admob_BannerId=ca-app-pub-1/2\r\n";
    reply += "ADS_LIST=com.zarvo.a,https://z.example/i.png,A;https://z.example/?q=1,https://z.example/j.png\r\n";
    reply += "SAVE_GAME_DATA=refused\r\nDEBUG=false\r\n";
  }
  for (auto _ : state) AdsRemoteConfig::ApplyConfigText(reply);
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_ApplyConfigText);

}  // namespace
