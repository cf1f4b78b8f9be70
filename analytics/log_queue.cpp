#include "analytics/log_queue.h"

#include "analytics/google_analytics.h"
#include "analytics/hit_format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/web_request.h"

void LogQueue::SendData(AnalyticData data) { StartQueuedSend(std::move(data), engine::Time::realtimeSinceStartup()); }

void LogQueue::Enqueue(AnalyticData data, std::uint64_t frame, float time) {
  // Offline for long, failed hits would pile up without end: keep the newest.
  const std::size_t limit = GoogleAnalytics::Settings().queueLimit;
  while (limit > 0 && logs_.size() >= limit) {
    logs_.pop_front();
    engine::Log::Warning("UA: Queue full (" + std::to_string(limit) + " hits), dropping the oldest hit.");
  }
  logs_.push_back({std::move(data), frame, time});
}

void LogQueue::StartQueuedSend(AnalyticData data, float time) {
  StartCoroutine(QueuedSendRoutine(std::move(data), time), "QueuedSendRoutine");
}

engine::Routine LogQueue::QueuedSendRoutine(AnalyticData data, float time) {
  // No user agent on this path.
  const auto request = engine::WebRequest::PostForm(GoogleAnalytics::Settings().collectUrl, data.GetWWForm());
  co_await engine::WaitFor(request);
  const std::uint64_t frame = engine::Time::frameCount();
  co_await engine::NextFrame();
  if (request.Result().IsTransportError()) {
    if (GoogleAnalytics::IsLogger()) engine::Log::Info("UA: WWW request failed, queueing log.");
    Enqueue(std::move(data), frame, time);
  }
}

void LogQueue::Update() {
  if (logs_.empty()) return;
  const std::uint64_t batchFrame = logs_.front().frame;
  if (GoogleAnalytics::IsLogger()) engine::Log::Info("UA: Sending queued messages.");
  const float now = engine::Time::realtimeSinceStartup();
  // Starting an attempt never adds to logs_ at once (a failure comes back frames later).
  while (!logs_.empty() && logs_.front().frame == batchFrame) {
    Log log = std::move(logs_.front());
    logs_.pop_front();
    log.postData.AddField("qt", analytics_format::QueueTimeMs(now - log.time));
    StartQueuedSend(std::move(log.postData), log.time);
  }
}
