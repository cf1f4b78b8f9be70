#include "analytics/log_queue.h"

#include <algorithm>

#include "analytics/google_analytics.h"
#include "analytics/hit_format.h"
#include "analytics/hit_request.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/web_request.h"

void LogQueue::SendData(AnalyticData data) { StartQueuedSend(std::move(data), engine::Time::realtimeSinceStartup()); }

void LogQueue::Enqueue(AnalyticData data, std::uint64_t frame, float time) {
  // Offline for long, failed hits would pile up without end: keep the newest.
  const std::size_t limit = GoogleAnalytics::Settings().queueLimit;
  while (limit > 0 && logs_.size() >= limit) {
    logs_.pop_front();
    // One line when the queue fills, one with the count when it drains: not one per hit.
    if (dropped_++ == 0) {
      engine::Log::Warning("UA: Queue full (" + std::to_string(limit) + " hits), dropping the oldest hits.");
    }
  }
  logs_.push_back({std::move(data), frame, time});
  BackOff(frame);
}

void LogQueue::BackOff(std::uint64_t frame) {
  // Hits failing together are one failed round: the wait grows once for them.
  if (retryWait_ > 0 && frame == lastFailedFrame_) return;
  lastFailedFrame_ = frame;
  const AnalyticsSettings settings = GoogleAnalytics::Settings();
  retryWait_ = retryWait_ <= 0 ? settings.retryFirstSeconds : std::min(settings.retryMaxSeconds, retryWait_ * 2);
  nextBatchTime_ = engine::Time::realtimeSinceStartup() + retryWait_;
}

void LogQueue::Delivered() {
  retryWait_ = 0;
  nextBatchTime_ = 0;
  if (dropped_ == 0) return;
  engine::Log::Warning("UA: Queue full: " + std::to_string(dropped_) + " hits dropped in all.");
  dropped_ = 0;
}

void LogQueue::StartQueuedSend(AnalyticData data, float time) {
  StartCoroutine(QueuedSendRoutine(std::move(data), time), "QueuedSendRoutine");
}

engine::Routine LogQueue::QueuedSendRoutine(AnalyticData data, float time) {
  // No user agent on this path.
  const auto request = analytics_hit::Send(GoogleAnalytics::Settings(), data, {});
  co_await engine::WaitFor(request);
  const std::uint64_t frame = engine::Time::frameCount();
  co_await engine::NextFrame();
  if (analytics_hit::ReachedCollector(request.Result())) {
    Delivered();
  } else {
    if (GoogleAnalytics::IsLogger()) engine::Log::Info("UA: WWW request failed, queueing log.");
    Enqueue(std::move(data), frame, time);
  }
}

void LogQueue::Update() {
  if (logs_.empty()) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now < nextBatchTime_) return;  // backing off
  const std::uint64_t batchFrame = logs_.front().frame;
  if (GoogleAnalytics::IsLogger()) engine::Log::Info("UA: Sending queued messages.");
  // Starting an attempt never adds to logs_ at once (a failure comes back frames later).
  while (!logs_.empty() && logs_.front().frame == batchFrame) {
    Log log = std::move(logs_.front());
    logs_.pop_front();
    log.postData.AddField("qt", analytics_format::QueueTimeMs(now - log.time));
    StartQueuedSend(std::move(log.postData), log.time);
  }
}
