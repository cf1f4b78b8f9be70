#pragma once
// The adapter interface: one implementation per advertising network, plus
// the house ads. The mediation manager asks the loaded queries, picks one
// adapter and hands it the caller's callbacks; from then on the adapter
// alone answers them. Every adapter owes the manager these rules:
//
//  1. It is built from its AdvertiserSettings entry and reads its ids with Data().
//     An id that is empty or "disable" switches that ad kind off: logged as an
//     error, never loaded, so its loaded query stays false for good.
//  2. Weight() is the entry's weight, copied at construction.
//  3. Each kind is loaded ahead of time. BannerLoaded, InterLoaded and
//     RewardLoaded answer from the current state with no side effect; the
//     manager may ask every adapter several times per request.
//  4. ShowInter(callback) with nothing ready: log an error, callback(false),
//     return false. Ready: keep the callback, start the ad, return true; when the
//     ad closes, callback(true) once, drop it, load the next one.
//  5. ShowReward(callback, rewardCallback) with nothing ready: log an error,
//     callback(false), then rewardCallback(false, "", 0), return false. Ready: hold
//     both, start the video, return true; on the grant rewardCallback(true, type,
//     amount) once; on close callback(true) once; drop both, load the next.
//  6. A failed load is retried at once while the count of consecutive failures
//     is below StorePref::MaxRetryAds(); the count rises per retry and returns to
//     0 on a successful load.
//  7. Banners load at StorePref::BanerPosition() (0 top, 1 bottom), stay hidden
//     when they arrive, show on ShowBanner and hide on HideBanner.
//  8. Every log line goes through LogUtils (written only while the SDK logger is on).
//
// Callbacks are never called inside the call that caused them by the networks
// (they arrive on a later frame); a refusal may answer at once.

#include "ads/settings/ads_callbacks.h"
#include "ads/settings/ads_enums.h"

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  [[nodiscard]] virtual bool BannerLoaded() = 0;
  [[nodiscard]] virtual bool InterLoaded() = 0;
  [[nodiscard]] virtual bool RewardLoaded() = 0;
  /// Shows the loaded banner; the manager does not use the result.
  virtual bool ShowBanner() = 0;
  /// Called on every adapter before a banner is shown and when ads are removed.
  virtual void HideBanner() = 0;
  /// Shows an interstitial and owns `callback` from now on (rule 4).
  virtual bool ShowInter(AdsEventHandler callback) = 0;
  /// Shows a rewarded video and owns both callbacks from now on (rule 5).
  virtual bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) = 0;
  /// The network, for log lines only.
  [[nodiscard]] virtual AdvertiserType IsAdsType() = 0;
  /// The share in weighted choice.
  [[nodiscard]] virtual int Weight() = 0;
};
