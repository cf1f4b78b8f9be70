// The client's logic without components: engine errors as exception hits.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analytics/analytics_client.h"
#include "engine/core/log.h"

namespace {

class AnalyticsClientErrors : public ::testing::Test {
 protected:
  AnalyticsClientErrors() {
    engine::Log::SetEcho(false);
    AnalyticsEnvironment environment;
    environment.secondsSinceStartup = [this] { return now; };
    environment.deviceId = [] { return std::string("device-1"); };
    environment.measureSystem = [] { return SystemInfo{}; };
    environment.productName = "Fighter";
    environment.versionText = "1.0";
    client = std::make_unique<AnalyticsClient>(environment, [this](AnalyticData hit, bool) {
      if (const std::string* description = hit.GetField("exd")) ++exceptionHits[*description];
    });
    client->Initialize("UA-1-1", "", /*logExceptions=*/true, /*gatherSystemInfo=*/false, /*isLogger=*/false);
  }
  ~AnalyticsClientErrors() override {
    client.reset();
    engine::Log::SetEcho(true);
  }

  float now = 0;
  std::map<std::string, int> exceptionHits;
  std::unique_ptr<AnalyticsClient> client;
};

TEST_F(AnalyticsClientErrors, AnErrorRepeatedEveryFrameIsReportedOncePerMinutePerText) {
  // One minute and a frame at 30 frames a second: one error every frame, another every tenth.
  for (int frame = 0; frame <= 1800; ++frame) {
    now = static_cast<float>(frame) / 30.0f;
    engine::Log::Error("Texture missing: hero.png");
    if (frame % 10 == 0) engine::Log::Error("Clip missing: hit.wav");
  }
  EXPECT_EQ(exceptionHits["Texture missing: hero.png"], 2);  // at 0 s and at 60 s
  EXPECT_EQ(exceptionHits["Clip missing: hit.wav"], 2);

  // A flood of distinct texts within a minute is bounded too.
  now = 200;
  for (int i = 0; i < 1000; ++i) engine::Log::Error("Object " + std::to_string(i) + " lost");
  int distinct = 0;
  for (const auto& [text, count] : exceptionHits) distinct += text.starts_with("Object ") ? count : 0;
  EXPECT_EQ(distinct, static_cast<int>(AnalyticsClient::kMaxEngineErrorTexts));

  // A direct report is the caller's choice and is never held back.
  client->LogException("Texture missing: hero.png", false);
  EXPECT_EQ(exceptionHits["Texture missing: hero.png"], 3);
}

}  // namespace
