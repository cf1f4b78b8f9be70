/*
 * Keeps an interstitial ready and reports the outcome of each show to its caller.
 * RequestInterstitial builds a fresh ad object, connects its events and starts the load watchdog.
 * A load resets currentRetry, while a failure or a timeout goes through the same handler and
 * requests again within the limit. Show holds the callback until the close event answers it or
 * Abandon drops it.
 */
#include "ads/adapters/admob/admob_inter.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "engine/core/log.h"

using Self = AdmobInter;

void AdmobInter::CreateAndLoad(const std::string& id) {
  INTERSTITIAL_ID = id;
  LogUtils::Log("AdmobInter Id: " + id);
  RequestInterstitial();
}

void AdmobInter::RequestInterstitial() {
  if (IsBlankId(INTERSTITIAL_ID)) {
    LogUtils::LogError("AdmobInter Interstitial is blank.");
    return;
  }
  LogUtils::Log("AdmobInter RequestInterstitial");
  interstitial = std::make_shared<admob::InterstitialAd>(INTERSTITIAL_ID);
  interstitial->OnAdLoaded += engine::Action<>::Bind(this, &Self::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad += engine::Action<std::string>::Bind(this, &Self::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening += engine::Action<>::Bind(this, &Self::HandleInterstitialOpened);
  interstitial->OnAdClosed += engine::Action<>::Bind(this, &Self::HandleInterstitialClose);
  interstitial->OnAdLeavingApplication += engine::Action<>::Bind(this, &Self::HandleInterstitialLeftApplication);
  // Armed before LoadAd: an answer given inside that call can then disarm it, where arming
  // afterwards would leave a timer running for a load already settled.
  loadWatchdog_.Arm(AdsWatchdog::LoadSeconds(), [this] { HandleInterstitialFailedToLoad("No answer to the load"); });
  interstitial->LoadAd(admob::AdRequest::Builder().Build());
}

bool AdmobInter::Show(AdsEventHandler callback) {
  if (!interstitial) {
    engine::SafeInvoke(callback, false);
    return false;
  }
  if (!interstitial->IsLoaded()) {
    LogUtils::LogError("AdmobInter Interstitial is not ready yet.");
    engine::SafeInvoke(callback, false);
    return false;
  }
  LogUtils::Log("AdmobInter Interstitial is showing.");
  // The callback and the cleared flag must be in place before Show, since the ad's events depend
  // on both.
  adsEventHandler = std::move(callback);
  opened_ = false;
  interstitial->Show();
  return true;
}

void AdmobInter::Abandon() {
  // With no callback held there is nothing to give up, so the ad already loaded or loading is left
  // alone.
  if (!adsEventHandler) return;
  adsEventHandler = nullptr;
  opened_ = false;
  RequestInterstitial();
}

// These lines go to the engine's log whatever the SDK logger says; only the retry line is gated.
void AdmobInter::HandleInterstitialLoaded() {
  loadWatchdog_.Disarm();
  engine::Log::Warning("AdmobInter Loaded event received.");
  currentRetry = 0;
}

void AdmobInter::HandleInterstitialFailedToLoad(const std::string& message) {
  loadWatchdog_.Disarm();
  // currentRetry counts the retries already made since the last successful load. With a limit of
  // 2, the first two failures set it to 1 and 2 and request again; the third is logged as final.
  if (currentRetry >= StorePref::MaxRetryAds()) {
    engine::Log::Error("AdmobInter FailedToLoad event received with message: " + message);
    return;
  }
  currentRetry += 1;
  LogUtils::LogError("AdmobInter FailedToLoad -> Retry " + std::to_string(currentRetry) +
                     " event received with message: " + message);
  RequestInterstitial();
}

void AdmobInter::HandleInterstitialOpened() {
  engine::Log::Info("AdmobInter Opened event received");
  opened_ = true;
}

void AdmobInter::HandleInterstitialClose() {
  engine::Log::Info("AdmobInter Close event received.");
  // Reads and resets the flag together, so the value passed to the caller belongs to this show and
  // the next one starts from false.
  const bool opened = std::exchange(opened_, false);
  if (!opened) LogUtils::LogError("AdmobInter closed without opening: the ad could not play.");
  InvokeOnce(adsEventHandler, opened);
  RequestInterstitial();
}

void AdmobInter::HandleInterstitialLeftApplication() { engine::Log::Info("AdmobInter LeftApplication event received"); }
