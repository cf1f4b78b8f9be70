#pragma once
// The networked half of the ads SDK's start, for the game's service start-up:
//
//   AdsNetworkStart::Start(*this, logger, onAdsStarted);   // once, at boot
//
//   now         the remote configuration is plugged in, the configuration time-out
//               ("ads_sdk.config_timeout_seconds", 10) set, and InitSDK started with
//               "ads_sdk.config_url"
//   SDK ready   (configuration applied, or failed and the stored one used) the install
//               report is sent on `host` when an app id is usable; then `done` gets
//               whether a configuration arrived
// The game never waits for any of it: a server that is down costs a failed request.

#include "ads/settings/ads_callbacks.h"

namespace engine {
class Component;
}

class AdsNetworkStart {
 public:
  static void Start(engine::Component& host, bool logger, AdsEventHandler done = nullptr);
};
