#pragma once
// The engine maker's ads adapter, which is also the network's listener. The
// network keeps its placements loaded; the adapter only asks whether one is
// ready, shows it, and ends the held callbacks when it finishes: the reward
// callback first (true only for a finished video), then the close callback,
// which gets false when the ad failed to play. The network tells every
// placement's news to its listeners: only the start and finish of the
// placement that was shown answer the held callbacks.

#include <optional>
#include <string>

#include "ads/settings/advertiser_settings.h"
#include "ads/settings/i_ads_manager.h"
#include "clients/plexa/plexa_ads_client.h"

class PlexaAdsManager : public IAdsManager, public plexa::IPlexaAdsListener {
 public:
  /// `isTestMode` is the manager's isTestAdsMode().
  PlexaAdsManager(const AdvertiserSettings& settings, bool isTestMode);
  ~PlexaAdsManager() override;
  PlexaAdsManager(const PlexaAdsManager&) = delete;
  PlexaAdsManager& operator=(const PlexaAdsManager&) = delete;

  bool BannerLoaded() override;
  bool InterLoaded() override;
  bool RewardLoaded() override;
  bool ShowBanner() override;
  void HideBanner() override;
  bool ShowInter(AdsEventHandler callback) override;
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override;
  AdvertiserType IsAdsType() override { return AdvertiserType::Plexa; }
  int Weight() override { return weight; }
  void AbandonShow() override;

  void OnPlexaAdsReady(const std::string& placementId) override;
  void OnPlexaAdsDidError(const std::string& message) override;
  void OnPlexaAdsDidStart(const std::string& placementId) override;
  void OnPlexaAdsDidFinish(const std::string& placementId, plexa::ShowResult result) override;

  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  AdvertiserSettings setting;
  int weight = 0;

 private:
  [[nodiscard]] bool Ready(InfoAdsType slot) const;
  void Hold(const std::string& placementId);
  bool started_ = false;                       // the network was started (a game id was given)
  std::optional<std::string> shownPlacement_;  // the placement whose callbacks are held
  bool shownStarted_ = false;                  // and it reported its start
};
