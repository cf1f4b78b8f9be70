#pragma once
// How a shown ad reports back. Either callback may be absent: whoever calls
// one tests it first (engine::SafeInvoke).

#include <string>
#include <utility>

#include "engine/core/event.h"

/// The end of a show request. false: nothing was shown; true: the ad was shown and has closed.
using AdsEventHandler = engine::Action<bool>;
/// The reward of a rewarded video: (success, reward type, amount). A refusal is (false, "", 0).
using RewardEventHandler = engine::Action<bool, std::string, float>;

/// Ends a refused rewarded-video request: callback(false), then rewardCallback(false, "", 0).
inline void RefuseReward(const AdsEventHandler& callback, const RewardEventHandler& rewardCallback) {
  engine::SafeInvoke(callback, false);
  engine::SafeInvoke(rewardCallback, false, std::string(), 0.0f);
}

/// Ends a held request once: clears `held` first (a callback that starts the next show may hold a
/// new one), then calls what was held, if anything.
template <typename... Args, typename... Given>
void InvokeOnce(engine::Action<Args...>& held, Given&&... args) {
  auto callback = std::exchange(held, nullptr);
  engine::SafeInvoke(callback, std::forward<Given>(args)...);
}
