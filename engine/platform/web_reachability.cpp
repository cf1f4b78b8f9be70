#include "engine/platform/app_settings.h"
#include "engine/platform/web_request.h"

namespace engine {

namespace {

std::optional<NetworkReachability>& Forced() {
  static std::optional<NetworkReachability> forced;
  return forced;
}

}  // namespace

NetworkReachability WebClient::Reachability() {
  if (Forced()) return *Forced();
  // A desktop has no cheap, honest "is there a route" query; offline runs say so in the settings.
  if (AppSettings::GetBool("web", "offline", false)) return NetworkReachability::NotReachable;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void WebClient::ForceReachability(std::optional<NetworkReachability> forced) { Forced() = forced; }

}  // namespace engine
