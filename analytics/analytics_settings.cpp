#include "analytics/analytics_settings.h"

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"

AnalyticsSettings AnalyticsSettings::Load() {
  AnalyticsSettings settings;
  settings.trackingId = engine::AppSettings::GetString("analytics", "tracking_id", settings.trackingId);
  settings.collectUrl = engine::AppSettings::GetString("analytics", "collect_url", settings.collectUrl);
  settings.userAgent = engine::AppSettings::GetString("analytics", "user_agent", settings.userAgent);
  const int limit = engine::AppSettings::GetInt("analytics", "queue_limit", static_cast<int>(settings.queueLimit));
  if (limit > 0) {
    settings.queueLimit = static_cast<std::size_t>(limit);
  } else {
    engine::Log::Warning("analytics.queue_limit must be positive; keeping " + std::to_string(settings.queueLimit));
  }
  if (!settings.collectUrl.starts_with("https://")) {
    engine::Log::Warning("analytics.collect_url does not use HTTPS; hits travel in clear");
  }
  return settings;
}
