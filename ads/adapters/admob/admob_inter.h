#pragma once
// AdMob's interstitial part: a new interstitial object per request, reloaded
// after every close and after a failed load while retries remain.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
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

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClose();
  void HandleInterstitialLeftApplication();

  std::string INTERSTITIAL_ID;
  std::shared_ptr<admob::InterstitialAd> interstitial;
  AdsEventHandler adsEventHandler;
  int currentRetry = 0;
};
