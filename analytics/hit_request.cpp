/*
 * Builds the POST that carries one encoded hit and judges its outcome, which LogQueue uses to keep
 * the hit or let it go.
 */
#include "analytics/hit_request.h"

namespace analytics_hit {

engine::WebRequest Send(const AnalyticsSettings& settings, const AnalyticData& hit, const std::string& userAgent) {
  engine::WebRequestOptions options;
  options.method = "POST";
  options.url = settings.collectUrl;
  if (!userAgent.empty()) options.headers.push_back({"User-Agent", userAgent});
  options.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  options.body = hit.Encode();
  options.timeoutSeconds = settings.hitTimeoutSeconds;
  options.maxResponseBytes = kReplyCap;
  options.keepBody = false;
  options.fireAndForget = true;  // a hit cancelled for room goes to the retry queue like any failed one
  return engine::WebRequest::Send(std::move(options));
}

bool ReachedCollector(const engine::WebResult& result) {
  // An HTTP error status counts as reached, so LogQueue doesn't resend the hit. TooLarge must
  // count too, or a hit whose reply ran past kReplyCap would be sent again.
  return result.IsHttp() || result.error == engine::WebError::TooLarge;
}

}  // namespace analytics_hit
