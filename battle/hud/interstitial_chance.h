#pragma once
// The end of a fight asks the ads mediation manager for an interstitial
// (ActionInter) before the result view. The ads SDK is not in this tree yet:
// until it is, the request answers false at once.

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace fighter {

/// Stands in for the ads manager's ActionInter: calls `callback` with false at once.
void ActionInterUntilAdsLand(const std::string& eventName, const engine::Action<bool>& callback);

/// The request the HUD makes; tests replace it to script an ad that shows or fails.
struct InterstitialChance {
  using Request = std::function<void(const std::string& eventName, engine::Action<bool> callback)>;
  static inline Request actionInter = [](const std::string& name, engine::Action<bool> callback) {
    ActionInterUntilAdsLand(name, callback);
  };
};

}  // namespace fighter
