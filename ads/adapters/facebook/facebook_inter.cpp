/*
 * Carries one interstitial through load, show, close and reload. RequestInterstitial builds the
 * current object, whose load report sets isLoaded and whose failure report may call
 * RequestInterstitial again. Show spends the loaded ad and keeps the caller's callback, which
 * OnClosed answers before asking for the next ad.
 */
#include "ads/adapters/facebook/facebook_inter.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"

void FacebookInter::CreateAndLoad(engine::GameObject* host, const std::string& id) {
  INTERSTITIAL_ID = id;
  if (host != nullptr) gameObject = host->self();
  LogUtils::Log("FacebookInter Id: " + id);
  RequestInterstitial();
}

void FacebookInter::RequestInterstitial() {
  if (IsBlankId(INTERSTITIAL_ID)) {
    LogUtils::LogError("FacebookInter is blank.");
    return;
  }
  if (!gameObject) {
    LogUtils::LogError("Facebook gameObject is null.");
    return;
  }
  LogUtils::Log("Facebook RequestInterstitial");
  interstitial = std::make_shared<fan::InterstitialAd>(INTERSTITIAL_ID);
  interstitial->Register(*gameObject);
  fan::InterstitialAd* ad = interstitial.get();
  interstitial->InterstitialAdDidLoad = [this, ad] {
    if (ad != interstitial.get()) return;  // an old object's late report
    isLoaded = true;
    didClose = false;
    currentRetry = 0;
    LogUtils::LogWarning(std::string("Facebook Interstitial Ad loaded and is ") +
                         (ad->IsValid() ? "valid" : "invalid") + ". Click show to present!");
  };
  interstitial->InterstitialAdDidFailWithError = [this, ad](const std::string& error) {
    if (ad != interstitial.get()) return;
    // With a limit of 2, the first two failures each start another load and the third only logs.
    // The count goes back to zero only when a load succeeds.
    if (currentRetry >= StorePref::MaxRetryAds()) {
      LogUtils::LogError("Facebook Interstitial Failed to load with error: " + error);
      return;
    }
    currentRetry += 1;
    LogUtils::LogError("Facebook Interstitial Failed->Retry " + std::to_string(currentRetry) +
                       "event received with message: " + error);
    RequestInterstitial();
  };
  interstitial->InterstitialAdWillLogImpression = [] { LogUtils::Log("Facebook Interstitial ad logged impression."); };
  interstitial->InterstitialAdDidClick = [] { LogUtils::Log("Facebook Interstitial ad clicked."); };
  interstitial->InterstitialAdDidClose = [this, ad] { OnClosed(ad); };
  interstitial->interstitialAdActivityDestroyed = [this] {
    if (!didClose) LogUtils::Log("Facebook Interstitial activity destroyed without being closed first.");
  };
  interstitial->LoadAd();
}

void FacebookInter::OnClosed(fan::InterstitialAd* ad) {
  LogUtils::Log("FacebookInter did close.");
  didClose = true;
  ad->Dispose();
  // Compared before the reset, which empties the pointer and may free the object; the saved result
  // then decides on the reload after the callback.
  const bool current = ad == interstitial.get();
  // Dropped before the callback runs, so a Show made from inside it is refused with false instead
  // of reusing the closed ad.
  if (current) interstitial.reset();
  InvokeOnce(adsEventHandler, true);
  if (current) RequestInterstitial();
}

bool FacebookInter::Show(AdsEventHandler callback) {
  if (!interstitial) {
    engine::SafeInvoke(callback, false);
    return false;
  }
  if (!isLoaded) {
    LogUtils::LogError("FacebookInter is not ready yet.");
    engine::SafeInvoke(callback, false);
    return false;
  }
  // Cleared before the attempt, so one load serves one show whether or not it plays.
  isLoaded = false;
  if (!interstitial->Show()) {
    // The network could not play it: end the request now rather than hold the callback for a close
    // that will never come, and ask for a fresh ad.
    LogUtils::LogError("FacebookInter failed to show.");
    engine::SafeInvoke(callback, false);
    RequestInterstitial();
    return false;
  }
  LogUtils::Log("FacebookInter is showing.");
  // Kept only once the network accepted the show; the refusals above answer the local callback and
  // leave this field alone.
  adsEventHandler = std::move(callback);
  return true;
}

void FacebookInter::Abandon() {
  if (!adsEventHandler) return;
  // Dropped without a call, so the caller must not wait for an answer from here.
  adsEventHandler = nullptr;
  if (interstitial) interstitial->Dispose();
  interstitial.reset();
  RequestInterstitial();
}

void FacebookInter::Release() {
  if (!interstitial) return;
  interstitial->Dispose();
  interstitial.reset();
  LogUtils::Log("Facebook InterstitialAd  was destroyed!");
}
