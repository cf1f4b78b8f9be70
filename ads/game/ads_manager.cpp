/*
 * Forwards between the scene object and the AdsFyber singleton: requests go down unchanged, and
 * availability news comes back through two bound members that pass it to this instance's own
 * events. Start hands those members over and OnDestroy takes the same pair back, so the two lists
 * must stay matched.
 */
#include "ads/game/ads_manager.h"

#include "ads/game/ads_fyber.h"

void AdsManager::Start() {
  AdsFyber::I().Init(engine::Action<bool>::Bind(this, &AdsManager::OnAdsAvalable),
                     engine::Action<bool>::Bind(this, &AdsManager::OnOfferWallAvailable));
}

void AdsManager::OnEnable() { AdsFyber::I().Subscribe(); }

void AdsManager::OnDisable() { AdsFyber::I().Unsubscribe(); }

// The Actions are built afresh here; removal still finds the registered ones because equality goes
// by receiver and member.
void AdsManager::OnDestroy() {
  // AdsFyber outlives every instance: it must not call a gone one.
  AdsFyber::I().Unregister(engine::Action<bool>::Bind(this, &AdsManager::OnAdsAvalable),
                           engine::Action<bool>::Bind(this, &AdsManager::OnOfferWallAvailable));
}

void AdsManager::RegisterAdsAvailableCallback(engine::Action<bool> callback) {
  OnAdsVideoAvaiable.Add(std::move(callback));
}

void AdsManager::UnRegisterAdsAvailableCallback(const engine::Action<bool>& callback) {
  OnAdsVideoAvaiable.Remove(callback);
}

bool AdsManager::IsOfferWallAvaiable() const { return AdsFyber::I().IsOfferWallAvaiable(); }

bool AdsManager::ShowOfferWall(engine::Action<int> callback) {
  return AdsFyber::I().ShowOfferWall(std::move(callback));
}

void AdsManager::OnAdsAvalable(bool available) {
  if (OnAdsVideoAvaiable) OnAdsVideoAvaiable.Invoke(available);
}

void AdsManager::OnOfferWallAvailable(bool available) {
  if (OnOfferRewardAvaiable) OnOfferRewardAvaiable.Invoke(available);
}
