#pragma once
// AdMob's interstitial part: a new interstitial object per request, reloaded
// after every close and after a failed load while retries remain. AdMob has
// no show-failed report: an ad that closes without having opened could not
// play, and its caller hears false. A load left unanswered past the load
// watchdog counts as a failed load.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
#include "ads/utils/ads_watchdog.h"
#include "clients/admob/admob_client.h"

class AdmobInter {
 public:
  AdmobInter() = default;
  AdmobInter(const AdmobInter&) = delete;
  AdmobInter& operator=(const AdmobInter&) = delete;

  void CreateAndLoad(const std::string& id);
  void RequestInterstitial();
  [[nodiscard]] bool IsLoaded() const { return interstitial && interstitial->IsLoaded(); }
  bool Show(AdsEventHandler callback);
  /// The manager gave up on the show: forget its callback and load a fresh interstitial.
  void Abandon();

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClose();
  void HandleInterstitialLeftApplication();

  std::string INTERSTITIAL_ID;
  std::shared_ptr<admob::InterstitialAd> interstitial;
  AdsEventHandler adsEventHandler;
  int currentRetry = 0;

 private:
  bool opened_ = false;  // the shown ad reported itself on screen
  AdsWatchdog loadWatchdog_;
};
