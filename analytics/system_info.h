#pragma once
// Facts about the application and the device that the analytics client
// reports (an, av, sr, vp, ul).

#include <string>

#include "analytics/analytics_client.h"

/// The application's product name ("game.product_name" in the settings).
[[nodiscard]] std::string ApplicationProductName();
/// The application's version text ("game.version"; "1.0" when absent).
[[nodiscard]] std::string ApplicationVersion();
/// Drawing surface, display resolution and system language, measured now.
[[nodiscard]] SystemInfo MeasureSystemInfo();
