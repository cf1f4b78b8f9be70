#pragma once
// AdMob's rewarded part, on the network's one shared rewarded-video object.
// For a completed video the network grants the reward before it closes, so
// the reward callback runs before the close callback; a video left early only
// closes: the close callback gets true and the reward callback is never
// called (the next show replaces it).

#include <string>

#include "ads/settings/ads_callbacks.h"
#include "clients/admob/admob_client.h"

class AdmobReward {
 public:
  AdmobReward() = default;
  ~AdmobReward();
  AdmobReward(const AdmobReward&) = delete;
  AdmobReward& operator=(const AdmobReward&) = delete;

  void CreateAndLoad(const std::string& id);
  void RequestRewardBasedVideo();
  [[nodiscard]] bool IsLoaded() const { return rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded(); }
  bool Show(AdsEventHandler callback, RewardEventHandler rewardCallback);

  void HandleRewardBasedVideoOnAdRewarded(const admob::Reward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);

  admob::RewardBasedVideoAd* rewardBasedVideo = nullptr;  ///< the shared object; the network owns it
  std::string REWARD_ID;
  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  int currentRetry = 0;
};
