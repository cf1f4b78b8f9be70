#pragma once
// The game's event-tracking facade. No tracking back end ships with this
// build, so every call is accepted and does nothing.

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "foundation/framework/singleton_mono.h"

namespace fighter {

class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  void TrackEvent(std::string_view /*eventName*/) {}
  void TrackEvent(std::string_view /*eventName*/, const std::map<std::string, std::any>& /*parameters*/) {}
  void TrackEvent(std::string_view /*eventName*/, std::string_view /*Key*/, std::string_view /*value*/) {}
};

}  // namespace fighter
