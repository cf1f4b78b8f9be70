#pragma once
// The Audience Network adapter. It needs a host scene object: every network
// object it makes is registered with it, and without one nothing loads.

#include "ads/adapters/facebook/facebook_baner.h"
#include "ads/adapters/facebook/facebook_inter.h"
#include "ads/adapters/facebook/facebook_reward.h"
#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"

class FacebookAdsManager : public IAdsManager {
 public:
  /// `host` may be null: then the adapter stays empty with weight 0.
  FacebookAdsManager(engine::GameObject* host, const AdvertiserSettings& settings);

  bool BannerLoaded() override { return banner.IsLoaded(); }
  [[nodiscard]] bool BanerLoaded() const { return banner.IsLoaded(); }
  bool InterLoaded() override { return inter.IsLoaded(); }
  bool RewardLoaded() override { return reward.IsLoaded(); }
  bool ShowBanner() override { return banner.Show(); }
  void HideBanner() override { banner.Hide(); }
  bool ShowInter(AdsEventHandler callback) override { return inter.Show(std::move(callback)); }
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override {
    return reward.Show(std::move(callback), std::move(rewardCallback));
  }
  AdvertiserType IsAdsType() override { return AdvertiserType::Facebook; }
  int Weight() override { return weight; }

  FacebookBaner banner;
  FacebookInter inter;
  FacebookReward reward;
  int weight = 0;
};
