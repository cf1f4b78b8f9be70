#pragma once
// The game's analytics client (Measurement Protocol). The interface is
// static; the state lives for the run of the engine, and hits are sent by
// routines on one persistent component, "GoogleAnalyticsManager". Every
// call is for the main thread and does nothing when no engine runs.
//
//   GoogleAnalytics::InitSDK(AnalyticsSettings::Load().trackingId);
//   GoogleAnalytics::LogEvent("win");
//   GoogleAnalytics::LogScreenView("MainMenu");

#include <string>
#include <string_view>

#include "analytics/analytic_data.h"
#include "analytics/analytics_client.h"
#include "analytics/analytics_settings.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class LogQueue;

class GoogleAnalytics : public engine::Component {
 public:
  static constexpr std::size_t MaxExceptionDescriptionLength = AnalyticsClient::MaxExceptionDescriptionLength;

  // ---- the component
  /// The one component; found in the loaded scenes or made (kept across loads) when there is none.
  static engine::Ref<GoogleAnalytics> Instance();
  /// The retry queue's component, made on first use in the current scene.
  static engine::Ref<LogQueue> Queue();

  // ---- deployment settings (collect address, user agent, queue bound); read from settings at first use
  static void Configure(const AnalyticsSettings& settings);
  [[nodiscard]] static AnalyticsSettings Settings();

  // ---- initialisation
  /// Product name, exception logging on, system information on, logger off.
  static void InitSDK(std::string_view trackingId);
  static void InitSDK(std::string_view trackingId, bool _IsLogger);
  static void InitSDK(std::string_view trackingId, std::string_view applicationName, bool logExceptions,
                      bool gatherSystemInfo, bool _IsLogger);

  // ---- hits
  static void LogEvent(std::string_view category, std::string_view action, std::string_view label, long long value);
  static void LogEvent(std::string_view category);
  static void LogEvent(std::string_view category, std::string_view action, long long value);
  static void LogAdsEvent(std::string_view message);
  static void Win(int level);
  static void Die(int level);
  static void LogScreenView(std::string_view screenName);
  static void LogTiming(std::string_view category, std::string_view variableName, std::string_view label,
                        long long timeInMS);
  static void LogTiming(std::string_view category, std::string_view variableName, long long timeInMS);
  static void LogException(std::string_view desc, bool isFatal);

  // ---- custom dimensions and metrics (1 to 200)
  static void SetDimension(int index, std::string_view value);
  static void AddDimension(int index, std::string_view value);
  static void UnsetDimension(int index);
  static void SetMetric(int index, long long value);
  static void AddMetric(int index, long long value);
  static void UnsetMetric(int index);

  // ---- session control
  static void StartSessionOnNextHit();
  static void EndSessionOnNextHit();

  // ---- properties
  [[nodiscard]] static std::string userId();
  static void SetUserId(std::string userId);
  [[nodiscard]] static bool gatherSystemInformation();
  static void SetGatherSystemInformation(bool gather);
  static void SetAutoHandleExceptionLogging(bool on);
  [[nodiscard]] static bool IsLogger();
  static void SetIsLogger(bool on);
  [[nodiscard]] static bool initialized();
  [[nodiscard]] static bool queueLogs();
  static void SetQueueLogs(bool on);

  /// Sends the quit-time timing and end-of-session hits (the Instance only).
  void OnApplicationQuit() override;

 private:
  static engine::Routine SendHitRoutine(AnalyticData data, AnalyticsSettings settings);
  friend struct GoogleAnalyticsState;
};
