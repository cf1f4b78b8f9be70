#pragma once
// The ads SDK's one start path. The game's service start-up and the ads test
// scene both start the SDK here, and nowhere else:
//
//   AdsNetworkStart::Start(*this);                                         // the game, at boot
//   AdsNetworkStart::Start(*this, {.configUrl = testUrl, .installReport = false}, onStarted);  // test scene
//
// At once, in this order:
//   1. the remote configuration is installed (AdsRemoteConfig::Install), so the start
//      fetches from the configuration server;
//   2. the configuration request's time-out is set ("ads_sdk.config_timeout_seconds", 10);
//   3. MobileAdsSDKManager::InitSDK(configUrl, ..., logger) counts the start and sends the
//      request ("ads_sdk.config_url" unless the options name another address).
// When the request ends (a reply, an error or the time-out; the game never waits for it):
//   4. the stored ads settings are set up and InitDone makes one adapter per used network,
//      from whatever configuration is stored (the one just fetched, or an earlier one);
//   5. with `installReport`, the install report goes out on `host` when an app id is usable
//      (the id may have just arrived with the configuration);
//   6. `done` (may be absent) hears whether a configuration arrived.
// The SDK starts once per run: a second Start is refused with a log line and its `done`
// never runs. `host` only carries the install report: it may go before the report is sent.

#include <string>

#include "ads/settings/ads_callbacks.h"

namespace engine {
class Component;
}

struct AdsStartOptions {
  std::string configUrl;      ///< the configuration address; empty: the game's "ads_sdk.config_url"
  bool logger = true;         ///< the SDK's logger flag until the configuration's "DEBUG" decides
  bool installReport = true;  ///< send the install report once the SDK is ready
};

class AdsNetworkStart {
 public:
  /// Starts the ads SDK with `options`; see the steps above.
  static void Start(engine::Component& host, const AdsStartOptions& options = {}, AdsEventHandler done = nullptr);
  /// The game's start with the logger flag `logger` (the earlier form of the call).
  static void Start(engine::Component& host, bool logger, AdsEventHandler done);
};
