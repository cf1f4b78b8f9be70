#pragma once
// The game's entry to the ads SDK: three ways to start it, and the adapter
// factory that runs when the start ends (whatever its result, so after a
// failed configuration fetch the adapters are built from the stored settings).
//
//   MobileAdsSDKManager::InitSDK(configUrl, onStarted, true);
//     ... fetch ends -> InitDone(): one adapter per used settings entry -> onStarted(ok)
//
// The game and the ads test scene do not call these directly: they start the
// SDK through AdsNetworkStart (ads_network_start.h), which installs the remote
// configuration first, so the address given here is really fetched.
//
// InitDone walks the weight-ordered settings list; entry i (skipped ones
// counted) logs "=================== AdsSDK i add <Network>Ads ===================" and
// appends its adapter, in list order, which is the order ordered mediation walks.

#include <string>

#include "ads/manager/base_mobile_ads_sdk_manager.h"

class MobileAdsSDKManager : public BaseMobileAdsSDKManager {
 public:
  using BaseMobileAdsSDKManager::InitDone;

  /// Starts with a configuration address; `callback` (may be absent) runs after InitDone.
  static void InitSDK(const std::string& url, AdsEventHandler callback, bool logger);
  /// Starts without a configuration address.
  static void InitSDK(AdsEventHandler callback, bool logger);
  /// Starts without an address or a callback; the adapters are still built.
  static void InitSDK(bool logger);
  /// Builds the adapters of every used settings entry and appends them to the manager's list.
  static void InitDone();
};
