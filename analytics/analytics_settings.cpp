/*
 * Reads the "analytics" section into an AnalyticsSettings. Load starts from the struct's own
 * defaults and passes each as the fallback for its key, so an absent key keeps its default;
 * numbers that are not positive are replaced with a warning.
 */
#include "analytics/analytics_settings.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"

namespace {

// A whole number of seconds from the section; `fallback` (with a warning) when not positive.
double PositiveSeconds(const char* key, double fallback) {
  const int fallbackWhole = static_cast<int>(fallback);
  const int value = engine::AppSettings::GetInt("analytics", key, fallbackWhole);
  if (value > 0) return value;
  engine::Log::Warning(std::string("analytics.") + key + " must be positive; keeping " + std::to_string(fallbackWhole));
  return fallback;
}

}  // namespace

AnalyticsSettings AnalyticsSettings::Load() {
  AnalyticsSettings settings;
  settings.trackingId = engine::AppSettings::GetString("analytics", "tracking_id", settings.trackingId);
  settings.collectUrl = engine::AppSettings::GetString("analytics", "collect_url", settings.collectUrl);
  settings.userAgent = engine::AppSettings::GetString("analytics", "user_agent", settings.userAgent);
  const int limit = engine::AppSettings::GetInt("analytics", "queue_limit", static_cast<int>(settings.queueLimit));
  // The sign is tested before the cast, since -1 turned into std::size_t would become an enormous
  // limit.
  if (limit > 0) {
    settings.queueLimit = static_cast<std::size_t>(limit);
  } else {
    engine::Log::Warning("analytics.queue_limit must be positive; keeping " + std::to_string(settings.queueLimit));
  }
  settings.hitTimeoutSeconds = PositiveSeconds("hit_timeout_seconds", settings.hitTimeoutSeconds);
  settings.retryFirstSeconds = PositiveSeconds("retry_first_seconds", settings.retryFirstSeconds);
  settings.retryMaxSeconds = PositiveSeconds("retry_max_seconds", settings.retryMaxSeconds);
  // Runs after both values are read, because a default can clash with a configured one: a first
  // wait of 90 with the most left at 60 gives 90 for both.
  if (settings.retryMaxSeconds < settings.retryFirstSeconds) {
    engine::Log::Warning("analytics.retry_max_seconds is below retry_first_seconds; using the first wait for both");
    settings.retryMaxSeconds = settings.retryFirstSeconds;
  }
  // Only a warning: the address is used as given.
  if (!settings.collectUrl.starts_with("https://")) {
    engine::Log::Warning("analytics.collect_url does not use HTTPS; hits travel in clear");
  }
  return settings;
}
