/*
 * Answers each interstitial request with false before returning, whatever the event name.
 */
#include "battle/hud/interstitial_chance.h"

namespace fighter {

void ActionInterUntilAdsLand(const std::string& /*eventName*/, const engine::Action<bool>& callback) {
  engine::SafeInvoke(callback, false);
}

}  // namespace fighter
