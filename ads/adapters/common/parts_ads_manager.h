#pragma once
// The adapters built from one part object per ad kind (AdMob, Audience
// Network): every IAdsManager call goes to its part. The adapter makes its
// parts load in its constructor and names its own network.
//
//   class AdmobManager : public PartsAdsManager<AdmobBaner, AdmobInter, AdmobReward> { ... };

#include <utility>

#include "ads/settings/i_ads_manager.h"

template <class Banner, class Inter, class Reward>
class PartsAdsManager : public IAdsManager {
 public:
  bool BannerLoaded() override { return banner.IsLoaded(); }
  bool InterLoaded() override { return inter.IsLoaded(); }
  bool RewardLoaded() override { return reward.IsLoaded(); }
  bool ShowBanner() override { return banner.Show(); }
  void HideBanner() override { banner.Hide(); }
  bool ShowInter(AdsEventHandler callback) override { return inter.Show(std::move(callback)); }
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override {
    return reward.Show(std::move(callback), std::move(rewardCallback));
  }
  int Weight() override { return weight; }
  /// The manager gave up on a show: whichever part holds one lets it go and loads again.
  void AbandonShow() override {
    inter.Abandon();
    reward.Abandon();
  }

  Banner banner;
  Inter inter;
  Reward reward;
  int weight = 0;
};
