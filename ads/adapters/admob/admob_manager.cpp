/*
 * Fills the three parts from the settings, and each part checks its own id, so one blank id stops
 * only its kind.
 */
#include "ads/adapters/admob/admob_manager.h"

#include "ads/adapters/common/banner_position.h"

AdmobManager::AdmobManager(const AdvertiserSettings& settings) {
  weight = settings.weight;
  banner.CreateAndLoad(settings.Data(InfoAdsType::BannerId), CheckedBannerPosition("AdmobBaner"));
  inter.CreateAndLoad(settings.Data(InfoAdsType::InterId));
  reward.CreateAndLoad(settings.Data(InfoAdsType::RewardId));
}
