#pragma once
// The AdColony adapter. AdColony addresses ads by zone: the adapter subscribes
// to the network's static events, configures it with the app id and three
// zones, requests the banner view at once and the interstitial and rewarded
// ads (both interstitial ads, of two zones) once the configuration completes.
// Ad kinds are told apart by zone; failed requests retry up to a fixed 3.
// The held callbacks belong to the ad that was shown: only its own opened,
// reward and close reports answer them, and a close without an open (the ad
// could not play) answers false.

#include <memory>
#include <string>

#include "ads/adapters/common/subscription_switch.h"
#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"
#include "clients/adcolony/adcolony_client.h"

class AdcolonyAdsManager : public IAdsManager {
 public:
  explicit AdcolonyAdsManager(const AdvertiserSettings& settings);
  ~AdcolonyAdsManager() override;
  AdcolonyAdsManager(const AdcolonyAdsManager&) = delete;
  AdcolonyAdsManager& operator=(const AdcolonyAdsManager&) = delete;

  bool BannerLoaded() override { return adView != nullptr; }
  bool InterLoaded() override;
  bool RewardLoaded() override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowInter(AdsEventHandler callback) override;
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override;
  AdvertiserType IsAdsType() override { return AdvertiserType::AdColony; }
  int Weight() override { return weight; }
  void AbandonShow() override;

  void RequestInterstitial();
  void RequestRewarded();
  void OnConfigurationCompleted(const std::vector<adcolony::Zone>& zones);
  void OnRequestInterstitial(const std::shared_ptr<adcolony::InterstitialAd>& ad);
  void OnRequestInterstitialFailed(const std::string& zoneId);
  void OnOpened(const std::shared_ptr<adcolony::InterstitialAd>& ad);
  void OnClosed(const std::shared_ptr<adcolony::InterstitialAd>& ad);
  void OnRewardGranted(const std::string& zoneId, bool success, const std::string& name, int amount);
  void OnAdViewLoaded(std::shared_ptr<adcolony::AdColonyAdView> view);
  void OnAdViewClosed(const std::shared_ptr<adcolony::AdColonyAdView>& view);
  void OnAdViewFailedToLoad(const std::shared_ptr<adcolony::AdColonyAdView>& view);

  AdvertiserSettings setting;
  int weight = 0;
  std::shared_ptr<adcolony::InterstitialAd> interstitialAd;
  std::shared_ptr<adcolony::InterstitialAd> rewardedAd;
  std::shared_ptr<adcolony::AdColonyAdView> adView;
  std::string appId;
  std::string interstitialZoneId;
  std::string rewardedZoneId;
  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  int maxRetryCount = 3;
  int currentRetryRewardedVideo = 0;
  int currentRetryInterstitial = 0;

 private:
  void Subscribe(bool on);
  SubscriptionSwitch subscription_;
  std::shared_ptr<adcolony::InterstitialAd> shownAd_;  // the ad whose callbacks are held
  bool opened_ = false;
};
