#pragma once
// The offer-wall network's state on the game side: the ads it holds (one slot
// per format), the one request in flight across all formats, the background
// rewarded-video loop, and the payout of a closed offer wall.
//
// Rewarded-video loop (real time, on the live AdsManager): wait 10 s; then,
// forever, when connected, no request in flight and no video held: request one
// and wait 10 s, else wait 25 s. A request unanswered after
// "ads_fyber.request_timeout_seconds" (60) no longer counts as in flight.
// Interstitial loop (real time, started alongside): wait 10 s, then forever 45 s
// (offline, a request in flight or an interstitial held) or 20 s; it requests
// nothing: this network's interstitials are not used. The offer-wall loop has
// the rewarded-video loop's shape and is not started: offer walls are asked
// for only by ShowOfferWall.
//
// Offer-wall payout: the closed wall asks for the virtual currency; an answer
// under a transaction id other than the stored "OFFER_WALL_LAST_TRANSACTION_ID"
// stores the id and pays the pending receiver the delta, truncated toward zero
// (0 for a negative delta). The same id again, or a currency error, pays nothing
// and keeps the receiver pending.

#include <string>

#include "ads/game/ads_manager.h"
#include "clients/offer_wall/offer_wall_types.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton.h"

class AdsFyber : public fighter::Singleton<AdsFyber> {
 public:
  static constexpr const char* OFFER_WALL_LAST_TRANSACTION_ID = "OFFER_WALL_LAST_TRANSACTION_ID";

  bool AutoRequestAds = true;
  bool mOnRequestAds = false;
  engine::Action<AdsManager::AdsVideoEndError> OnAdsVideoEnd;
  engine::Event<bool> RewardVideoAvailableCallback;
  engine::Event<bool> OfferWallAvailableCallback;
  engine::Action<int> OnOfferWallEnd;
  offer_wall::Ad mVideoAd;
  offer_wall::Ad mInterstitial;
  offer_wall::Ad mOfferWall;

  // ---- lifecycle
  /// Registers the two callbacks (once each), starts the network on the first call of the run
  /// (not at all without a usable app id) and runs the request loop on AdsManager::I().
  void Init(engine::Action<bool> rewardVideoAvailableCallback, engine::Action<bool> offerWallAvailableCallback);
  /// Removes a gone AdsManager's callbacks.
  void Unregister(const engine::Action<bool>& rewardVideoAvailableCallback,
                  const engine::Action<bool>& offerWallAvailableCallback);
  /// Adds the eight network callbacks while at least one AdsManager is enabled.
  void Subscribe();
  void Unsubscribe();
  /// Back to the state of a fresh run (tests).
  void Reset();

  // ---- the offer wall
  [[nodiscard]] bool IsOfferWallAvaiable() const { return static_cast<bool>(mOfferWall); }
  /// Shows the held offer wall and makes `callback` the pending receiver; without one, requests
  /// one and returns false (the callback is not kept).
  bool ShowOfferWall(engine::Action<int> callback);

  // ---- requests
  void RequestRewardedVideo();
  void RequestOfferWall();
  void RequestVirtualCurrency();
  /// A request is in flight and has not timed out.
  [[nodiscard]] bool IsRequesting();
  [[nodiscard]] static bool IsConnected();

  // ---- the network's callbacks
  void OnAdAvailable(const offer_wall::Ad& ad);
  void OnAdNotAvailable(offer_wall::AdFormat format);
  void OnRequestFail(offer_wall::RequestError error);
  void OnNativeError(const std::string& message);
  void OnAdStarted(const offer_wall::Ad& ad);
  void OnAdFinished(const offer_wall::AdResult& result);
  void OnCurrencyResponse(const offer_wall::VirtualCurrencyResponse& response);
  void OnCurrencyErrorResponse(const offer_wall::VirtualCurrencyErrorResponse& error);

 private:
  engine::Routine RewardedVideoLoop();
  engine::Routine OfferWallLoop();
  engine::Routine InterstitialLoop();
  void MarkRequesting();
  void SlotChanged();
  [[nodiscard]] offer_wall::Ad* Slot(offer_wall::AdFormat format);

  bool started_ = false;
  int subscribers_ = 0;
  double requestStartedAt_ = 0.0;
  engine::RoutineHandle loop_;
  engine::RoutineHandle interstitialLoop_;
};
