#pragma once
// The AdMob adapter: one part object per ad kind, each loading ahead of time.

#include "ads/adapters/admob/admob_baner.h"
#include "ads/adapters/admob/admob_inter.h"
#include "ads/adapters/admob/admob_reward.h"
#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"

class AdmobManager : public IAdsManager {
 public:
  /// Requests the banner (at the stored position), the interstitial and the rewarded video.
  explicit AdmobManager(const AdvertiserSettings& settings);

  bool BannerLoaded() override { return banner.IsLoaded(); }
  bool InterLoaded() override { return inter.IsLoaded(); }
  bool RewardLoaded() override { return reward.IsLoaded(); }
  bool ShowBanner() override { return banner.Show(); }
  void HideBanner() override { banner.Hide(); }
  bool ShowInter(AdsEventHandler callback) override { return inter.Show(std::move(callback)); }
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override {
    return reward.Show(std::move(callback), std::move(rewardCallback));
  }
  AdvertiserType IsAdsType() override { return AdvertiserType::Admob; }
  int Weight() override { return weight; }

  AdmobBaner banner;
  AdmobInter inter;
  AdmobReward reward;
  int weight = 0;
};
