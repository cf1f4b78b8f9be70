#pragma once
// The Vungle adapter: three placements (banner, interstitial, rewarded) on the
// network's static entry point. Readiness comes only from playable reports;
// a placement's flag goes down when it starts playing and on a report of
// false, so the manager is never offered an ad that is not there. A finish
// answers the held callbacks only when it is the placement that was shown; a
// finish without a start report (the ad could not play) answers false.

#include <string>

#include "ads/adapters/common/subscription_switch.h"
#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"
#include "clients/vungle/vungle_client.h"

class VungleAdsManager : public IAdsManager {
 public:
  explicit VungleAdsManager(const AdvertiserSettings& settings);
  ~VungleAdsManager() override;
  VungleAdsManager(const VungleAdsManager&) = delete;
  VungleAdsManager& operator=(const VungleAdsManager&) = delete;

  bool BannerLoaded() override { return banerReady; }
  bool InterLoaded() override { return interReady; }
  bool RewardLoaded() override { return rewardReady; }
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowInter(AdsEventHandler callback) override;
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override;
  AdvertiserType IsAdsType() override { return AdvertiserType::Vungle; }
  int Weight() override { return weight; }
  void AbandonShow() override;

  void OnInitialized();
  void OnLog(const std::string& message);
  void OnAdStarted(const std::string& placement);
  void OnPlayableChanged(const std::string& placement, bool playable);
  void OnAdFinished(const std::string& placement, AdFinishedEventArgs args);

  std::string INTER_ID;
  std::string BANNER_ID;
  std::string REWARD_ID;
  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  bool banerReady = false;
  bool interReady = false;
  bool rewardReady = false;
  int weight = 0;

 private:
  void Subscribe(bool on);
  SubscriptionSwitch subscription_;
  bool bannerShowing_ = false;
  std::string shownPlacement_;  // the full-screen placement whose callbacks are held
  bool started_ = false;        // that placement reported its start
};
