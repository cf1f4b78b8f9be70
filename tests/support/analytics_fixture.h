#pragma once
// A headless engine with a real local collector for the analytics client.
// Frames are "settled": after each frame the web client is polled until no
// request is in flight, so a request started in frame N has ended before
// frame N+1 and the frame sequence is the same on every run.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "analytics/google_analytics.h"
#include "engine/core/log.h"
#include "engine/platform/web_request.h"
#include "tests/support/closed_port.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace testsupport {

class AnalyticsTest : public HeadlessEngineTest {
 protected:
  static constexpr const char* kTrackingId = "UA-12345-6";
  static constexpr const char* kUserAgent = "TestEngine/2.0";

  AnalyticsTest() {
    engine::Log::SetEcho(false);
    EXPECT_TRUE(collector.Start());
    AnalyticsSettings settings;
    settings.collectUrl = collector.Url("/collect");
    settings.userAgent = kUserAgent;
    GoogleAnalytics::Configure(settings);
  }

  /// The collect address points at a port that refuses connections, or back at the collector.
  void CollectorDown() { SetCollectUrl(down.Url("/collect")); }
  void CollectorUp() { SetCollectUrl(collector.Url("/collect")); }
  static void SetCollectUrl(std::string url) {
    AnalyticsSettings settings = GoogleAnalytics::Settings();
    settings.collectUrl = std::move(url);
    GoogleAnalytics::Configure(settings);
  }
  ~AnalyticsTest() override {
    engine().Shutdown();  // the quit hits start here; they are cancelled just below
    engine::WebClient::Shutdown(0.0);
    collector.Stop();
  }

  /// One frame, then waits (real time, bounded) until every request has ended.
  void StepSettled() {
    engine().Step();
    Settle();
  }
  void RunSettled(int frames) {
    for (int i = 0; i < frames; ++i) StepSettled();
  }
  static void Settle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    engine::WebClient::Poll();
    while (engine::WebClient::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      engine::WebClient::Poll();
    }
  }

  /// Initialises with the game's form and lets the start hit go out.
  void InitAndFlush(bool logger = false) {
    GoogleAnalytics::InitSDK(kTrackingId, logger);
    RunSettled(2);
  }

  [[nodiscard]] std::vector<RecordedRequest> Hits() const { return collector.Requests(); }
  [[nodiscard]] RecordedRequest LastHit() const {
    const auto hits = collector.Requests();
    return hits.empty() ? RecordedRequest{} : hits.back();
  }
  [[nodiscard]] std::string Field(const RecordedRequest& hit, const std::string& name) const {
    return hit.FormValue(name).value_or("<absent>");
  }
  void SetRealtime(double seconds) { engine().time().realtimeSinceStartup = seconds; }

  LocalHttpServer collector;
  ClosedPort down;
};

}  // namespace testsupport
