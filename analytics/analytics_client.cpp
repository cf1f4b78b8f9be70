/*
 * Turns events, screen views, timings and exceptions into hits and gives them to the sink. The
 * public Log methods fill in the fields of their own hit type and end in SendHit, which adds the
 * common fields, the custom dimensions and metrics and a pending session mark. Initialize must
 * succeed first; until then the logging, dimension and metric calls return without effect. While
 * exception logging is on, errors from the engine's log enter through OnEngineLog, which limits
 * their rate and passes them to LogException.
 */
#include "analytics/analytics_client.h"

#include <type_traits>

#include "analytics/hit_format.h"
#include "engine/core/log.h"

namespace {

constexpr int kMinIndex = 1;
constexpr int kMaxIndex = 200;

bool InRange(int index) { return index >= kMinIndex && index <= kMaxIndex; }

// Serves both the text maps of dimensions and the integer maps of metrics; metrics 1 = 5 and 2 = 7
// give "UA: Adding Metrics: {1: 5, 2: 7}".
template <class Map>
std::string DescribeEntries(std::string_view title, const Map& entries) {
  std::string line = "UA: Adding " + std::string(title) + ": {";
  bool first = true;
  for (const auto& [index, value] : entries) {
    if (!first) line += ", ";
    first = false;
    line += std::to_string(index) + ": ";
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      line += value;
    } else {
      line += std::to_string(value);
    }
  }
  return line + "}";
}

// The client's own lines start with this; they never become exception hits,
// or a failing collector would feed itself.
constexpr std::string_view kOwnPrefix = "UA:";

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsEnvironment environment, HitSink sink)
    : environment_(std::move(environment)), sink_(std::move(sink)) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::LogInfo(std::string_view line) const {
  if (isLogger_) engine::Log::Info(line);
}

void AnalyticsClient::LogWarning(std::string_view line) const {
  if (isLogger_) engine::Log::Warning(line);
}

void AnalyticsClient::Initialize(std::string_view trackingId, std::string_view applicationName, bool logExceptions,
                                 bool gatherSystemInfo, bool isLogger) {
  // An empty id leaves the client uninitialised, so a later call with a real id still works. The
  // warning goes straight to the engine's log, whatever isLogger_ says.
  if (trackingId.empty()) {
    engine::Log::Warning("No tracking code set for 'Other' platforms - hits will not be set");
    return;
  }
  if (initialized_) {
    LogWarning("GoogleAnalytics inited.");
    return;
  }
  const std::string name = applicationName.empty() ? environment_.productName : std::string(applicationName);
  // Must be set before the two setters below: SetAutoHandleExceptionLogging returns at once while
  // it is false, and SetGatherSystemInformation would skip the measurement.
  initialized_ = true;
  appVersion_ = std::string(analytics_format::PlatformPrefix()) + environment_.versionText;
  SetAutoHandleExceptionLogging(logExceptions);
  SetGatherSystemInformation(gatherSystemInfo);
  isLogger_ = isLogger;
  trackingId_ = std::string(trackingId);
  appName_ = name;
  // Marks the start event sent by the next line, which therefore carries sc=start. The tracking id
  // and names must be stored by now, as SendHit copies them into that hit.
  StartSessionOnNextHit();
  LogEvent("Game", "Start", "GStart", 0);
}

void AnalyticsClient::LogEvent(std::string_view category, std::string_view action, std::string_view label,
                               long long value) {
  if (!initialized_) return;
  if (value < 0) {
    LogWarning("UA: Event value must be non-negative for logging events.");
    return;
  }
  // The time since startup is joined to the category, so the same event logged at different times
  // can arrive under different categories.
  const std::string sentCategory =
      std::string(category) + "-" + analytics_format::FormatSeconds(environment_.secondsSinceStartup());
  if (isLogger_) {
    LogInfo("UA: Event (" + sentCategory + ", " + std::string(action) + ", " + std::string(label) + ", " +
            std::to_string(value) + ")");
  }
  AnalyticData hit;
  hit.AddField("t", "event");
  hit.AddField("ec", sentCategory);
  hit.AddField("ea", std::string(action));
  hit.AddField("el", std::string(label));
  hit.AddField("ev", value);
  SendHit(std::move(hit));
}

void AnalyticsClient::LogScreenView(std::string_view screenName) {
  if (!initialized_) return;
  if (isLogger_) LogInfo("UA: ScreenView (" + std::string(screenName) + ")");
  AnalyticData hit;
  hit.AddField("t", "screenview");
  hit.AddField("cd", std::string(screenName));
  SendHit(std::move(hit));
}

void AnalyticsClient::LogTiming(std::string_view category, std::string_view variableName, std::string_view label,
                                long long timeInMS) {
  if (!initialized_) return;
  if (isLogger_) {
    LogInfo("UA: Timing (" + std::string(category) + ", " + std::string(variableName) + ", " + std::string(label) +
            ", " + std::to_string(timeInMS) + ")");
  }
  AnalyticData hit;
  hit.AddField("t", "timing");
  hit.AddField("utc", std::string(category));
  hit.AddField("utv", std::string(variableName));
  hit.AddField("utl", std::string(label));
  hit.AddField("utt", timeInMS);
  SendHit(std::move(hit));
}

void AnalyticsClient::LogException(std::string_view desc, bool isFatal) {
  if (!initialized_) return;
  std::string text(desc);
  // A description of exactly 150 characters passes whole; one of 151 is cut. The cut comes before
  // both the log line and the hit, so the two show the same text.
  if (analytics_format::CharacterCount(text) > MaxExceptionDescriptionLength) {
    LogWarning("UA: Exception description surpasses 150 in length, truncating.");
    text = analytics_format::Truncate(text, MaxExceptionDescriptionLength);
  }
  if (isLogger_) LogInfo("UA: Exception (" + text + ", " + (isFatal ? "True" : "False") + ")");
  AnalyticData hit;
  hit.AddField("t", "exception");
  hit.AddField("exd", std::move(text));
  hit.AddField("exf", isFatal ? 1 : 0);
  SendHit(std::move(hit));
}

void AnalyticsClient::SetDimension(int index, std::string_view value) {
  if (!initialized_) return;
  if (!InRange(index)) return LogWarning("UA: Dimension index has to be between 1 and 200.");
  persistentDimensions_[index] = std::string(value);
}

void AnalyticsClient::AddDimension(int index, std::string_view value) {
  if (!initialized_) return;
  if (!InRange(index)) return LogWarning("UA: Dimension index has to be between 1 and 200.");
  oneShotDimensions_[index] = std::string(value);
}

void AnalyticsClient::UnsetDimension(int index) {
  if (!initialized_) return;
  // No range check is needed: an index outside 1 to 200 never gets into the map. A one-shot value
  // for the same index is left alone.
  if (persistentDimensions_.erase(index) == 0) {
    LogWarning("UA: Set dimensions does not contain an index " + std::to_string(index) + " to unset.");
  }
}

void AnalyticsClient::SetMetric(int index, long long value) {
  if (!initialized_) return;
  if (!InRange(index)) return LogWarning("UA: Metric index has to be between 1 and 200.");
  persistentMetrics_[index] = value;
}

void AnalyticsClient::AddMetric(int index, long long value) {
  if (!initialized_) return;
  if (!InRange(index)) return LogWarning("UA: Metric index has to be between 1 and 200.");
  oneShotMetrics_[index] = value;
}

void AnalyticsClient::UnsetMetric(int index) {
  if (!initialized_) return;
  if (persistentMetrics_.erase(index) == 0) {
    LogWarning("UA: Set metric does not contain an index " + std::to_string(index) + " to unset.");
  }
}

void AnalyticsClient::SetGatherSystemInformation(bool gather) {
  gatherSystemInformation_ = gather;
  // Measured once here, not for each hit, so a later change of resolution shows up only after
  // another call with true. Before initialisation just the flag is stored, and Initialize replaces
  // it.
  if (initialized_ && gather) system_ = environment_.measureSystem();
}

void AnalyticsClient::SetAutoHandleExceptionLogging(bool on) {
  if (!initialized_) return;  // before initialisation the value is not even kept
  autoHandleExceptionLogging_ = on;
  // Checking for a live connection keeps a repeated call with true from adding a second listener,
  // which would hand each error to OnEngineLog twice. The callback holds this object's address.
  if (on && !logListener_.connected()) {
    logListener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
      OnEngineLog(level == engine::LogLevel::Error, text);
    });
  } else if (!on) {
    logListener_.Disconnect();
  }
}

void AnalyticsClient::OnEngineLog(bool isError, const std::string& text) {
  // The engine's log has no separate exception type: its errors stand for them.
  if (!isError || !autoHandleExceptionLogging_ || text.starts_with(kOwnPrefix) || !initialized_) return;
  // An error logged every frame would otherwise send 30 hits a second.
  const float now = environment_.secondsSinceStartup();
  // Skipped repeats do not touch the stored time, so the interval runs from the last hit: an error
  // sent at second 10 and logged every frame is skipped until second 70, then sent again.
  if (const auto it = engineErrorSentAt_.find(text);
      it != engineErrorSentAt_.end() && now - it->second < kEngineErrorIntervalSeconds) {
    return;
  }
  // Expired texts are removed only when the map is full, which also keeps it from growing beyond
  // 256 entries.
  if (engineErrorSentAt_.size() >= kMaxEngineErrorTexts) {
    std::erase_if(engineErrorSentAt_,
                  [now](const auto& entry) { return now - entry.second >= kEngineErrorIntervalSeconds; });
    if (engineErrorSentAt_.size() >= kMaxEngineErrorTexts) return;  // a flood of distinct texts
  }
  // Stored before sending, so the same text logged again while the hit is being made counts as a
  // repeat.
  engineErrorSentAt_[text] = now;
  LogException(text, false);
}

// One-shot values and the session mark are used up here by whichever hit comes first, of any type,
// whether or not a sink is set.
void AnalyticsClient::SendHit(AnalyticData hit) {
  if (isLogger_) {
    if (!oneShotDimensions_.empty()) LogInfo(DescribeEntries("Dimensions", oneShotDimensions_));
    if (!oneShotMetrics_.empty()) LogInfo(DescribeEntries("Metrics", oneShotMetrics_));
    if (!persistentDimensions_.empty()) LogInfo(DescribeEntries("Persistent Dimensions", persistentDimensions_));
    if (!persistentMetrics_.empty()) LogInfo(DescribeEntries("Persistent Metrics", persistentMetrics_));
    if (sessionControl_ == SessionControl::Start) LogInfo("UA: Starting Session");
    if (sessionControl_ == SessionControl::End) LogInfo("UA: Ending Session");
  }
  hit.AddField("v", "1");
  hit.AddField("tid", trackingId_);
  hit.AddField("cid", environment_.deviceId());
  hit.AddField("an", appName_);
  hit.AddField("av", appVersion_);
  if (gatherSystemInformation_) {
    hit.AddField("sr", system_.screenResolution);
    hit.AddField("vp", system_.viewportSize);
    hit.AddField("ul", system_.language);
  }
  for (const auto& [index, value] : oneShotDimensions_) hit.AddField("cd" + std::to_string(index), value);
  oneShotDimensions_.clear();
  for (const auto& [index, value] : oneShotMetrics_) hit.AddField("cm" + std::to_string(index), value);
  oneShotMetrics_.clear();
  // A one-shot value set for the same index wins over the persistent one.
  for (const auto& [index, value] : persistentDimensions_) {
    // With index 3 set to "a" by AddDimension and to "b" by SetDimension, this hit carries cd3=a
    // and the next one cd3=b. The one-shot loops must therefore run first.
    const std::string name = "cd" + std::to_string(index);
    if (!hit.HasField(name)) hit.AddField(name, value);
  }
  for (const auto& [index, value] : persistentMetrics_) {
    const std::string name = "cm" + std::to_string(index);
    if (!hit.HasField(name)) hit.AddField(name, value);
  }
  if (!userId_.empty()) hit.AddField("uid", userId_);
  if (sessionControl_ == SessionControl::Start) hit.AddField("sc", "start");
  if (sessionControl_ == SessionControl::End) hit.AddField("sc", "end");
  sessionControl_ = SessionControl::None;
  if (sink_) sink_(std::move(hit), queueLogs_);
}

void AnalyticsClient::SendQuitHits() {
  const long long ms = analytics_format::TruncatedMilliseconds(environment_.secondsSinceStartup());
  // LogTiming checks for initialisation itself; the code after it needs its own check. This hit
  // goes out before the session mark is set, so sc=end lands on the last one.
  LogTiming("Game", "TimeSinceStartup", "GEnd", ms);
  if (!initialized_) return;
  EndSessionOnNextHit();
  // LogEvent would append the time to the category; filling the hit in here keeps it plain "Game".
  AnalyticData hit;
  hit.AddField("t", "event");
  hit.AddField("ec", "Game");
  hit.AddField("ea", "End");
  hit.AddField("el", "GEnd");
  hit.AddField("ev", ms);
  SendHit(std::move(hit));
}
