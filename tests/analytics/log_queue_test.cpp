#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analytics/google_analytics.h"
#include "analytics/log_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/analytics_fixture.h"

namespace testsupport {
namespace {

constexpr int kEmptyScene = 91;

class LogQueueTest : public AnalyticsTest {
 protected:
  // Initialises with the queue on and lets the start hit go through it.
  void InitQueued() {
    GoogleAnalytics::SetQueueLogs(true);
    GoogleAnalytics::InitSDK(kTrackingId, true);
    RunSettled(3);
    ASSERT_EQ(collector.RequestCount(), 1u);
    collector.ClearRequests();
  }
  [[nodiscard]] int CountLog(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  static constexpr const char* kFailed = "UA: WWW request failed, queueing log.";
};

TEST_F(LogQueueTest, QueuedHitsAreSentWithoutUserAgentOrQueueTime) {
  InitQueued();
  GoogleAnalytics::LogEvent("win");
  RunSettled(3);
  ASSERT_EQ(collector.RequestCount(), 1u);
  EXPECT_EQ(LastHit().Header("User-Agent"), "");
  EXPECT_FALSE(LastHit().FormValue("qt").has_value());
  EXPECT_TRUE(GoogleAnalytics::Queue()->logs().empty());
  ASSERT_TRUE(engine::GameObject::Find("Universal Analytics Queuer"));
}

TEST_F(LogQueueTest, RejectedHitCountsAsDelivered) {
  InitQueued();
  Reply rejected;
  rejected.status = 500;
  collector.SetReply(rejected);
  GoogleAnalytics::LogEvent("win");
  RunSettled(6);
  EXPECT_EQ(collector.RequestCount(), 1u);
  EXPECT_EQ(CountLog(kFailed), 0);
}

TEST_F(LogQueueTest, HitsThatFailedInOneFrameAreResentTogether) {
  InitQueued();
  CollectorDown();
  GoogleAnalytics::LogEvent("A");
  GoogleAnalytics::LogEvent("B");
  Settle();
  StepSettled();  // A and B see their failure in this frame
  GoogleAnalytics::LogEvent("C");
  Settle();
  StepSettled();  // A and B join the queue; C sees its failure a frame after them
  ASSERT_EQ(GoogleAnalytics::Queue()->logs().size(), 2u);
  CollectorUp();

  // Once the back-off has passed, A and B go again together while C waits its turn.
  for (int frame = 0; frame < 300 && collector.RequestCount() == 0; ++frame) StepSettled();
  auto hits = Hits();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(Field(hits[0], "ec").starts_with("A-") || Field(hits[1], "ec").starts_with("A-"));
  EXPECT_TRUE(Field(hits[0], "ec").starts_with("B-") || Field(hits[1], "ec").starts_with("B-"));
  EXPECT_EQ(GoogleAnalytics::Queue()->logs().size(), 1u);

  // Their delivery ends the back-off: C's own batch follows within a few frames.
  for (int frame = 0; frame < 5 && collector.RequestCount() == 2; ++frame) StepSettled();
  hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_TRUE(Field(hits[2], "ec").starts_with("C-"));
  RunSettled(3);
  EXPECT_EQ(collector.RequestCount(), 3u);
  EXPECT_EQ(CountLog("UA: Sending queued messages."), 2);
}

TEST_F(LogQueueTest, QueueTimeCountsWholeSecondsSinceFirstHandOver) {
  struct Case {
    const char* name;
    int failures;       // attempts that fail before the collector comes back; 0 = by time
    double comeBackAt;  // seconds after the hand-over
    const char* qt;
  };
  // Attempts fail at about 0 s, then (after waits of 1, 2 and 4 s) at 1.07, 3.13 and 7.2 s.
  const Case cases[] = {
      {"second attempt", 1, 0, "1000"},
      {"third attempt", 2, 0, "3000"},
      {"back at 0.8 s", 0, 0.8, "1000"},
      {"back at 3.4 s", 0, 3.4, "7000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!GoogleAnalytics::initialized()) InitQueued();
    collector.ClearRequests();
    CollectorDown();
    const int failedBefore = CountLog(kFailed);
    const double handOver = engine().time().realtimeSinceStartup;
    GoogleAnalytics::LogEvent(c.name);
    Settle();
    for (int frame = 0; frame < 300; ++frame) {
      const int failed = CountLog(kFailed) - failedBefore;
      const double waited = engine().time().realtimeSinceStartup - handOver;
      if (c.failures > 0 ? failed >= c.failures : waited >= c.comeBackAt) break;
      StepSettled();
    }
    CollectorUp();
    for (int frame = 0; frame < 300 && collector.RequestCount() == 0; ++frame) StepSettled();
    RunSettled(3);

    const auto hits = Hits();
    ASSERT_EQ(hits.size(), 1u);  // delivered once, not queued again
    const auto names = hits[0].FormNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "qt"), 1);
    EXPECT_EQ(names.back(), "qt");
    EXPECT_EQ(Field(hits[0], "qt"), c.qt);
    EXPECT_TRUE(GoogleAnalytics::Queue()->logs().empty());
    if (c.failures > 0) {
      EXPECT_EQ(CountLog(kFailed) - failedBefore, c.failures);  // the next attempt was delivered
    }
  }
}

TEST_F(LogQueueTest, FullQueueDropsTheOldestHitsWithOneLineThenTheirCount) {
  AnalyticsSettings settings = GoogleAnalytics::Settings();
  settings.queueLimit = 2;
  GoogleAnalytics::Configure(settings);
  InitQueued();
  CollectorDown();
  const char* events[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};
  for (const char* event : events) GoogleAnalytics::LogEvent(event);
  Settle();
  for (int i = 0; i < 10 && CountLog(kFailed) < 7; ++i) StepSettled();
  ASSERT_EQ(CountLog(kFailed), 7);
  EXPECT_EQ(CountLog("Queue full"), 1) << "one line for five dropped hits";
  EXPECT_TRUE(LogContains("[warning] UA: Queue full (2 hits), dropping the oldest hits."));
  ASSERT_EQ(GoogleAnalytics::Queue()->logs().size(), 2u);

  CollectorUp();
  RunSettled(45);  // past the first back-off (1 s)
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 2u);
  for (const auto& hit : hits) {
    EXPECT_TRUE(Field(hit, "ec").starts_with("sixth-") || Field(hit, "ec").starts_with("seventh-")) << Field(hit, "ec");
  }
  EXPECT_TRUE(LogContains("[warning] UA: Queue full: 5 hits dropped in all."));
  EXPECT_EQ(CountLog("Queue full"), 2);
}

TEST_F(LogQueueTest, RetriesBackOffWithGrowingBoundedWaitsUntilDelivered) {
  AnalyticsSettings settings = GoogleAnalytics::Settings();
  settings.retryFirstSeconds = 1;
  settings.retryMaxSeconds = 4;
  GoogleAnalytics::Configure(settings);
  InitQueued();
  CollectorDown();
  GoogleAnalytics::LogEvent("offline");
  Settle();
  // The real time at which each failed attempt came back, over 20 s of frames.
  std::vector<double> failedAt;
  for (int frame = 0; frame < 600; ++frame) {
    const int before = CountLog(kFailed);
    StepSettled();
    if (CountLog(kFailed) > before) failedAt.push_back(engine().time().realtimeSinceStartup);
  }
  // Re-sent every frame this would be some 300 attempts; here the waits are 1, 2, 4, 4, 4 s.
  const double waits[] = {1, 2, 4, 4, 4};
  ASSERT_GE(failedAt.size(), std::size(waits) + 1);
  ASSERT_LE(failedAt.size(), 7u);
  for (std::size_t i = 0; i < std::size(waits); ++i) {
    const double gap = failedAt[i + 1] - failedAt[i];
    EXPECT_GE(gap, waits[i]) << "wait " << i;
    EXPECT_LT(gap, waits[i] + 0.2) << "wait " << i;  // the attempt itself takes a couple of frames
  }
  EXPECT_DOUBLE_EQ(GoogleAnalytics::Queue()->retryWait(), 4.0);

  CollectorUp();
  for (int frame = 0; frame < 150 && collector.RequestCount() == 0; ++frame) StepSettled();
  RunSettled(3);
  ASSERT_EQ(collector.RequestCount(), 1u);
  EXPECT_TRUE(Field(LastHit(), "ec").starts_with("offline-"));
  EXPECT_TRUE(GoogleAnalytics::Queue()->logs().empty());
  EXPECT_EQ(GoogleAnalytics::Queue()->retryWait(), 0.0);  // delivered: the next failure starts at 1 s again
}

TEST_F(LogQueueTest, DestroyedQueueIsReplacedByAnEmptyOne) {
  InitQueued();
  auto queue = GoogleAnalytics::Queue();
  engine::GameObject::DestroyImmediate(&queue->gameObject());
  EXPECT_FALSE(queue);
  GoogleAnalytics::LogEvent("after");
  RunSettled(3);
  EXPECT_EQ(collector.RequestCount(), 1u);
  EXPECT_TRUE(GoogleAnalytics::Queue());
}

TEST_F(LogQueueTest, SceneLoadDropsTheQueueAndItsRecords) {
  engine::SceneManager::RegisterScene(kEmptyScene, "analytics-empty", [] {});
  InitQueued();
  CollectorDown();
  GoogleAnalytics::LogEvent("lost");
  Settle();
  for (int i = 0; i < 10 && GoogleAnalytics::Queue()->logs().empty(); ++i) StepSettled();
  const auto queue = GoogleAnalytics::Queue();
  ASSERT_EQ(queue->logs().size(), 1u);

  engine::SceneManager::LoadScene(kEmptyScene);
  EXPECT_FALSE(queue);
  CollectorUp();
  RunSettled(6);
  EXPECT_EQ(collector.RequestCount(), 0u);  // the held hit went with its scene

  GoogleAnalytics::LogEvent("after");
  RunSettled(3);
  ASSERT_EQ(collector.RequestCount(), 1u);
  EXPECT_TRUE(Field(LastHit(), "ec").starts_with("after-"));
  EXPECT_TRUE(GoogleAnalytics::Queue()->logs().empty());
}

}  // namespace
}  // namespace testsupport
