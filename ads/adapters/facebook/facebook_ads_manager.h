#pragma once
// The Audience Network adapter. It needs a host scene object: every network
// object it makes is registered with it, and without one nothing loads.

#include "ads/adapters/common/parts_ads_manager.h"
#include "ads/adapters/facebook/facebook_baner.h"
#include "ads/adapters/facebook/facebook_inter.h"
#include "ads/adapters/facebook/facebook_reward.h"
#include "ads/settings/advertiser_settings.h"

class FacebookAdsManager : public PartsAdsManager<FacebookBaner, FacebookInter, FacebookReward> {
 public:
  /// `host` may be null: then the adapter stays empty with weight 0.
  FacebookAdsManager(engine::GameObject* host, const AdvertiserSettings& settings);

  // NOLINTNEXTLINE(bugprone-virtual-near-miss): the network's own name, not an override
  [[nodiscard]] bool BanerLoaded() const { return banner.IsLoaded(); }
  AdvertiserType IsAdsType() override { return AdvertiserType::Facebook; }
};
