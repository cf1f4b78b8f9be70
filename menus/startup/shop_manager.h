#pragma once
// Starts the game's outside services, once per run, when the boot scene
// starts (its object then survives every scene change, so loading the main
// scene again starts nothing twice):
//
//   1. the ads SDK through its one start path (AdsNetworkStart), with the configuration
//      address ("ads_sdk.config_url") and logger on
//   2. 20 s between interstitials
//   3. the analytics client, with the tracking id ("analytics.tracking_id")
//   4. the screen kept awake
//   5. 20 s between interstitials again; the push client, with its app id
//      ("push.app_id"); a push client that fails to start is only logged
//   6. the object kept across scene loads
//   later, when the ads SDK has started (configuration applied or not):
//      "========InitSDK Callback done=============" in the SDK's log, then the
//      install report when the stored "FB_APP_ID" is usable
//
// None of it is waited for: a service that cannot be reached costs one failed
// request and a log line.

#include <string>

#include "foundation/framework/singleton_mono.h"

namespace push {
struct Notification;
}

namespace fighter {

class ShopManager : public SingletonMono<ShopManager> {
 public:
  static constexpr int kSecondsBetweenInterstitials = 20;
  /// What an opened notification writes to the SDK's log.
  static constexpr const char* kNotificationOpenedLine = "========Push notification opened=============";

  /// Whether the services were started in this run.
  [[nodiscard]] static bool ServicesStarted();

 protected:
  void Start() override;

 private:
  void StartServices();
  void OnAdsSDKStarted(bool success);
  static void StartPushClient();
  static void OnNotificationOpened(const push::Notification& notification);
};

}  // namespace fighter
