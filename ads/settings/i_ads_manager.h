#pragma once
// The adapter interface: one implementation per advertising network, plus
// the house ads. The mediation manager asks the loaded queries, picks one
// adapter and hands it the caller's callbacks; from then on the adapter
// answers them (the manager only steps in when no answer ever comes, below).
//
// The show contract (what a caller of the manager can count on):
//  - Every show request ends with exactly one close callback; a rewarded
//    video also gets at most one reward callback, as a rule before its close.
//    A shown video's reward reported after its close (ironSource may) still
//    reaches the caller, until the next show starts; a failed show's never does.
//  - close(true): the ad was on screen and has closed. close(false): nothing
//    was shown (refused, nothing loaded, or it could not play); a failed
//    rewarded video also gets reward(false, "", 0).
//  - One show at a time: while a show the manager handed off is open, it
//    refuses another of either kind: close(false) and, for a rewarded video,
//    reward(false, "", 0).
//  - A show whose close never comes is ended by the manager's watchdog after
//    "ads_sdk.show_watchdog_seconds" (600): close(false), reward(false, "", 0)
//    if no reward came, then AbandonShow() on the adapter; a late report of that
//    show is dropped.
//  - A close without a reward is an answer: some networks send no reward
//    report at all for a video left early. A view waits for the close, never for
//    the reward alone.
//
// What each network sends (rewarded video; interstitials get the same close):
//
//   network           watched to the end           closed early                  could not play
//   AdMob             reward(true, type, n), close  close(true), no reward        close(false), reward(false,"",0) [1]
//   Audience Network  reward(true, "", 0), close    reward(false, "", 0), close   close(false), reward(false,"",0) [2]
//   AdColony          reward(true, name, n), close  reward(false, name, n), close close(false), reward(false,"",0) [1]
//   ironSource        reward(true, name, n), close  close(true), no reward        reward(false,"",0), close(false) [3]
//   Vungle            reward(true, "", 0), close    reward(false, "", 0), close   reward(false,"",0), close(false) [1]
//   engine maker      reward(true, "", 0), close    reward(false, "", 0), close   reward(false,"",0), close(false) [1]
//   house ads         (interstitials only: close(true) on either tap)
//
//   [1] the network has no show-failed report: an ad that closes (or finishes) without
//       having opened (started) could not play.
//   [2] the network refuses the show in the call: it answers at once.
//   [3] from the network's show-failed report (interstitials: its interstitial show-failed report).
//
// Every adapter owes the manager these rules:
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
//     ad closes, callback(true) once (false when it never opened), drop it, load
//     the next one.
//  5. ShowReward(callback, rewardCallback) with nothing ready: log an error,
//     callback(false), then rewardCallback(false, "", 0), return false. Ready: hold
//     both, start the video, return true; on the grant rewardCallback(true, type,
//     amount) once; on close callback(true) once; drop both, load the next. A video
//     that could not play ends with callback(false) and rewardCallback(false, "", 0).
//  6. A report ends the held callbacks only when it is about the ad that was
//     shown (its kind, zone or placement): a late or stray report is not an answer.
//  7. A failed load is retried at once while the count of consecutive failures
//     is below StorePref::MaxRetryAds(); the count rises per retry and returns to
//     0 on a successful load. A load left unanswered for
//     "ads_sdk.load_watchdog_seconds" (180) counts as failed (AdsWatchdog).
//  8. Banners load at StorePref::BanerPosition() (0 top, 1 bottom), stay hidden
//     when they arrive, show on ShowBanner and hide on HideBanner.
//  9. Every log line goes through LogUtils (written only while the SDK logger is on).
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
  /// The manager's watchdog ended the show this adapter holds (its close never came): drop
  /// the held callbacks without calling them and load that kind again. The default does nothing.
  virtual void AbandonShow() {}
};
