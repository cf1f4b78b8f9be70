#pragma once
// The analytics client's logic, free of components and routines: it keeps
// the client's state (tracking id, app facts, dimensions, metrics, session
// control), turns events, screen views, timings and exceptions into hits
// with the common Measurement Protocol fields, and hands each finished hit
// to a sink. GoogleAnalytics puts this behind its static API and sends the
// hits; tests and benchmarks can drive it directly.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "analytics/analytic_data.h"
#include "engine/core/connection.h"

enum class SessionControl { None = 0, Start = 1, End = 2 };

/// System facts a hit may carry (sr, vp, ul).
struct SystemInfo {
  std::string screenResolution;  // drawing surface, "1280x720"
  std::string viewportSize;      // display's current resolution
  std::string language;          // "English"
};

/// What the client reads from the platform; every member must be set.
struct AnalyticsEnvironment {
  std::function<float()> secondsSinceStartup;  // real time
  std::function<std::string()> deviceId;       // the client id
  std::function<SystemInfo()> measureSystem;
  std::string productName;
  std::string versionText;
};

class AnalyticsClient {
 public:
  /// Receives every finished hit; `queued` tells it to go through the retry queue.
  using HitSink = std::function<void(AnalyticData hit, bool queued)>;

  static constexpr std::size_t MaxExceptionDescriptionLength = 150;
  /// An engine error becomes an exception hit at most once in this many seconds (real time) per text.
  static constexpr float kEngineErrorIntervalSeconds = 60.0f;
  /// Distinct engine error texts reported within one interval; more are not reported.
  static constexpr std::size_t kMaxEngineErrorTexts = 256;

  AnalyticsClient(AnalyticsEnvironment environment, HitSink sink);
  ~AnalyticsClient();
  AnalyticsClient(const AnalyticsClient&) = delete;
  AnalyticsClient& operator=(const AnalyticsClient&) = delete;

  // ---- lifecycle
  void Initialize(std::string_view trackingId, std::string_view applicationName, bool logExceptions,
                  bool gatherSystemInfo, bool isLogger);
  /// The timing and end-of-session hits sent when the application quits.
  void SendQuitHits();

  // ---- hits (all ignored before initialisation)
  void LogEvent(std::string_view category, std::string_view action, std::string_view label, long long value);
  void LogScreenView(std::string_view screenName);
  void LogTiming(std::string_view category, std::string_view variableName, std::string_view label, long long timeInMS);
  void LogException(std::string_view desc, bool isFatal);

  // ---- custom dimensions and metrics, indexes 1 to 200
  void SetDimension(int index, std::string_view value);
  void AddDimension(int index, std::string_view value);
  void UnsetDimension(int index);
  void SetMetric(int index, long long value);
  void AddMetric(int index, long long value);
  void UnsetMetric(int index);

  // ---- session control
  void StartSessionOnNextHit() { sessionControl_ = SessionControl::Start; }
  void EndSessionOnNextHit() { sessionControl_ = SessionControl::End; }

  // ---- properties
  [[nodiscard]] const std::string& userId() const { return userId_; }
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  [[nodiscard]] bool gatherSystemInformation() const { return gatherSystemInformation_; }
  void SetGatherSystemInformation(bool gather);
  [[nodiscard]] bool autoHandleExceptionLogging() const { return autoHandleExceptionLogging_; }
  void SetAutoHandleExceptionLogging(bool on);
  [[nodiscard]] bool IsLogger() const { return isLogger_; }
  void SetIsLogger(bool on) { isLogger_ = on; }
  [[nodiscard]] bool initialized() const { return initialized_; }
  [[nodiscard]] bool queueLogs() const { return queueLogs_; }
  void SetQueueLogs(bool on) { queueLogs_ = on; }
  [[nodiscard]] const std::string& trackingId() const { return trackingId_; }
  [[nodiscard]] const std::string& appName() const { return appName_; }
  [[nodiscard]] const std::string& appVersion() const { return appVersion_; }
  [[nodiscard]] SessionControl sessionControl() const { return sessionControl_; }

  /// Adds the common fields to `hit` and hands it to the sink.
  void SendHit(AnalyticData hit);

 private:
  void LogInfo(std::string_view line) const;
  void LogWarning(std::string_view line) const;
  void OnEngineLog(bool isError, const std::string& text);

  AnalyticsEnvironment environment_;
  HitSink sink_;

  std::string trackingId_;
  std::string appVersion_;
  std::string appName_;
  SystemInfo system_;
  std::map<int, std::string> oneShotDimensions_;
  std::map<int, long long> oneShotMetrics_;
  std::map<int, std::string> persistentDimensions_;
  std::map<int, long long> persistentMetrics_;
  SessionControl sessionControl_ = SessionControl::None;
  bool isLogger_ = false;
  bool autoHandleExceptionLogging_ = false;
  bool gatherSystemInformation_ = false;
  bool initialized_ = false;
  std::string userId_;
  bool queueLogs_ = false;
  engine::Connection logListener_;                            // engine log subscription while exceptions are logged
  std::unordered_map<std::string, float> engineErrorSentAt_;  // text -> real time of its last hit
};
