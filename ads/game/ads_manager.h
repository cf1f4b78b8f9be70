#pragma once
// The game-side face of the offer-wall network: the menus ask it whether an
// offer wall is held and show one; the views that offer videos register here
// to hear whether a rewarded video is held. AdsFyber does the work.
//
//   Start       AdsFyber::I().Init(OnAdsAvalable, OnOfferWallAvailable): the network starts
//               once per run; each new instance registers again and runs the request loop
//   OnEnable    AdsFyber::I().Subscribe() (the network's callbacks reach AdsFyber)
//   OnDisable   AdsFyber::I().Unsubscribe()
//   OnDestroy   this instance's two callbacks are unregistered from AdsFyber

#include "engine/core/event.h"
#include "foundation/framework/singleton_mono.h"

class AdsManager : public fighter::SingletonMono<AdsManager> {
 public:
  enum class AdsVideoEndError { UserCancel = 0, None = 1 };

  /// Whether a rewarded video is held, after every availability change.
  engine::Event<bool> OnAdsVideoAvaiable;
  /// Whether an offer wall is held, after every availability change.
  engine::Event<bool> OnOfferRewardAvaiable;

  void RegisterAdsAvailableCallback(engine::Action<bool> callback);
  /// Removes the registration equal to `callback` (same receiver and member).
  void UnRegisterAdsAvailableCallback(const engine::Action<bool>& callback);

  [[nodiscard]] bool IsOfferWallAvaiable() const;
  /// Shows the held offer wall; `callback` later gets the diamonds it paid. False (callback
  /// dropped, an offer wall requested) when none is held.
  bool ShowOfferWall(engine::Action<int> callback);

  void OnAdsAvalable(bool available);
  void OnOfferWallAvailable(bool available);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
