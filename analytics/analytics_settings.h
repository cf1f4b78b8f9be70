#pragma once
// Deployment settings of the analytics client: the "analytics" section of
// data/settings.json. The tracking id is read here by the game and given to
// InitSDK; the client itself uses the rest.

#include <cstddef>
#include <string>

struct AnalyticsSettings {
  std::string trackingId;                                               // "tracking_id"
  std::string collectUrl = "https://www.google-analytics.com/collect";  // "collect_url"
  std::string userAgent = "FighterEngine/1.0 (libcurl)";                // "user_agent"
  std::size_t queueLimit = 500;  // "queue_limit": hits the retry queue holds before dropping the oldest
  /// "hit_timeout_seconds": a hit's request ends (as a time-out) after this, so a collector that
  /// accepts and never answers cannot hold requests for ever.
  double hitTimeoutSeconds = 10;
  /// "retry_first_seconds", "retry_max_seconds": after a failed attempt the retry queue waits the
  /// first time, doubling with each further failure up to the most; a delivered hit resets it.
  double retryFirstSeconds = 1;
  double retryMaxSeconds = 60;

  /// The values in the engine's settings, defaults where absent.
  [[nodiscard]] static AnalyticsSettings Load();
};
