#pragma once
// The AdMob adapter: one part object per ad kind, each loading ahead of time.

#include "ads/adapters/admob/admob_baner.h"
#include "ads/adapters/admob/admob_inter.h"
#include "ads/adapters/admob/admob_reward.h"
#include "ads/adapters/common/parts_ads_manager.h"
#include "ads/settings/advertiser_settings.h"

class AdmobManager : public PartsAdsManager<AdmobBaner, AdmobInter, AdmobReward> {
 public:
  /// Requests the banner (at the stored position), the interstitial and the rewarded video.
  explicit AdmobManager(const AdvertiserSettings& settings);

  AdvertiserType IsAdsType() override { return AdvertiserType::Admob; }
};
