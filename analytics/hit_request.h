#pragma once
// The request that carries one hit to the collector, shared by the direct
// path and the retry queue. Nobody reads a collector's reply body, so none is
// kept and a reply longer than a few kilobytes ends the request at once; a
// collector that accepts and never answers is cut off by the time-out.

#include <cstddef>
#include <string>

#include "analytics/analytic_data.h"
#include "analytics/analytics_settings.h"
#include "engine/platform/web_request.h"

namespace analytics_hit {

/// Reply bytes a hit's request reads before it ends with WebError::TooLarge.
inline constexpr std::size_t kReplyCap = 4096;

/// Posts `hit` to the settings' collect address with their time-out; `userAgent` empty sends none.
engine::WebRequest Send(const AnalyticsSettings& settings, const AnalyticData& hit, const std::string& userAgent);

/// True when the collector answered, whatever it said (an over-long reply is an answer too).
[[nodiscard]] bool ReachedCollector(const engine::WebResult& result);

}  // namespace analytics_hit
