#pragma once
// The analytics client's retry queue: when queueLogs is on, every finished
// hit comes here. A hit whose request fails at transport level is kept and
// sent again with qt (queue time); the hits that failed in the same frame
// go again together, one such batch per frame, oldest first. The queue
// holds at most the configured number of hits and drops the oldest beyond:
// the first drop is warned ("UA: Queue full (500 hits), dropping the oldest
// hits."), the rest are counted, and the count is warned once when a hit
// reaches the collector again ("UA: Queue full: 247 hits dropped in all.").
//
// Back-off: each frame in which attempts fail pushes the next batch back
// (real time) by a wait that starts at retryFirstSeconds and doubles up to
// retryMaxSeconds; an attempt that reaches the collector ends the back-off,
// so the held hits then go one batch a frame again.

#include <cstdint>
#include <deque>

#include "analytics/analytic_data.h"
#include "engine/core/component.h"

class LogQueue : public engine::Component {
 public:
  struct Log {
    AnalyticData postData;  // the complete hit
    std::uint64_t frame;    // frame count when its request finished
    float time;             // seconds since start-up when first handed to the queue
  };

  /// Starts the first attempt for a hit, timed from now (real time).
  void SendData(AnalyticData data);
  /// Keeps a failed hit for the next batch and backs off (once per failing frame).
  void Enqueue(AnalyticData data, std::uint64_t frame, float time);
  /// Starts one attempt on this component.
  void StartQueuedSend(AnalyticData data, float time);

  [[nodiscard]] const std::deque<Log>& logs() const { return logs_; }
  /// Real time (seconds since start-up) before which no batch goes; 0 when none is held back.
  [[nodiscard]] double nextBatchTime() const { return nextBatchTime_; }
  /// The wait the last failure set; 0 after a delivery.
  [[nodiscard]] double retryWait() const { return retryWait_; }

 protected:
  void Update() override;

 private:
  engine::Routine QueuedSendRoutine(AnalyticData data, float time);
  void BackOff(std::uint64_t frame);
  void Delivered();

  std::deque<Log> logs_;
  double retryWait_ = 0;
  double nextBatchTime_ = 0;
  std::size_t dropped_ = 0;  // hits dropped since the queue filled
  std::uint64_t lastFailedFrame_ = 0;
};
