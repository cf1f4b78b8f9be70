#pragma once
// The Audience Network's interstitial part: a new interstitial object per
// request, registered with the host; reloaded after every close and after a
// failed load while retries remain. Each object's handlers are its own, so a
// late event of an old object never touches the current one.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
#include "clients/audience_network/audience_network_client.h"
#include "engine/core/ref.h"

class FacebookInter {
 public:
  void CreateAndLoad(engine::GameObject* host, const std::string& id);
  void RequestInterstitial();
  [[nodiscard]] bool IsLoaded() const { return interstitial && isLoaded; }
  bool Show(AdsEventHandler callback);
  /// The manager gave up on the show: forget its callback, end the shown ad and load a fresh one.
  void Abandon();
  /// Destroys the interstitial object; nothing calls it.
  void Release();

  std::string INTERSTITIAL_ID;
  std::shared_ptr<fan::InterstitialAd> interstitial;
  engine::Ref<engine::GameObject> gameObject;
  bool isLoaded = false;
  bool didClose = false;
  AdsEventHandler adsEventHandler;
  int currentRetry = 0;

 private:
  void OnClosed(fan::InterstitialAd* ad);
};
