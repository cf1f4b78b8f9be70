#pragma once
// The ironSource adapter, over the network's one shared agent: it starts the
// agent with the app key, loads the banner and interstitials, and only asks
// whether a rewarded video is available (the agent keeps those loaded).
// The agent's reports name the kind, not the ad: the adapter remembers which
// kind it is showing, and only that kind's reports answer the held callbacks.

#include "ads/adapters/common/subscription_switch.h"
#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"
#include "clients/ironsource/ironsource_client.h"

class IronsourceAdsManager : public IAdsManager {
 public:
  explicit IronsourceAdsManager(const AdvertiserSettings& settings);
  ~IronsourceAdsManager() override;
  IronsourceAdsManager(const IronsourceAdsManager&) = delete;
  IronsourceAdsManager& operator=(const IronsourceAdsManager&) = delete;

  bool BannerLoaded() override { return bannerLoad; }
  bool InterLoaded() override;
  bool RewardLoaded() override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowInter(AdsEventHandler callback) override;
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override;
  AdvertiserType IsAdsType() override { return AdvertiserType::Ironsource; }
  int Weight() override { return weight; }
  void AbandonShow() override;
  void RequestInterstitial();

  void InterstitialAdClosedEvent();
  void InterstitialAdLoadFailedEvent(const IronSourceError& error);
  void InterstitialAdReadyEvent();
  void InterstitialAdShowFailedEvent(const IronSourceError& error);
  void RewardedVideoAdRewardedEvent(const IronSourcePlacement& placement);
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent(const IronSourceError& error);
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void BannerAdLoadedEvent();
  void BannerAdLoadFailedEvent(const IronSourceError& error);

  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  int weight = 0;
  bool bannerLoad = false;
  int currentRetryRewardedVideo = 0;
  int currentRetryInterstitial = 0;

 private:
  void Subscribe(bool on);
  SubscriptionSwitch subscription_;
  bool started_ = false;
  enum class Held { None, Interstitial, Rewarded };
  Held held_ = Held::None;  // which kind's show holds the callbacks
};
