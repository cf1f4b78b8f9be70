#pragma once
// Deployment settings of the analytics client: the "analytics" section of
// data/settings.json. The tracking id is read here by the game and given to
// InitSDK; the client itself uses the rest.

#include <cstddef>
#include <string>

struct AnalyticsSettings {
  std::string trackingId;                                        // "tracking_id"
  std::string collectUrl = "https://www.google-analytics.com/collect";  // "collect_url"
  std::string userAgent = "FighterEngine/1.0 (libcurl)";         // "user_agent"
  std::size_t queueLimit = 500;  // "queue_limit": hits the retry queue holds before dropping the oldest

  /// The values in the engine's settings, defaults where absent.
  [[nodiscard]] static AnalyticsSettings Load();
};
