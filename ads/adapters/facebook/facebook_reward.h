#pragma once
// The Audience Network's rewarded part: a new rewarded-video object per
// request, registered with the host. The reward callback gets true only when
// the network's server validated the reward of a video watched to the end;
// a video closed early reports false. A failed load is retried while retries
// remain. Each object's handlers are bound to that object, so a reload never
// destroys the video on screen and its close still reaches the held callbacks.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
#include "clients/audience_network/audience_network_client.h"
#include "engine/core/ref.h"

class FacebookReward {
 public:
  void CreateAndLoad(engine::GameObject* host, const std::string& id);
  void RequestRewardBasedVideo();
  [[nodiscard]] bool IsLoaded() const { return rewardedVideoAd && isLoaded; }
  bool Show(AdsEventHandler callback, RewardEventHandler rewardCallback);
  /// The manager gave up on the show: forget its callbacks, end the shown video and load a fresh one.
  void Abandon();

  std::shared_ptr<fan::RewardedVideoAd> rewardedVideoAd;
  std::string REWARD_ID;
  engine::Ref<engine::GameObject> gameObject;
  bool isLoaded = false;
  bool didClose = false;
  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  int currentRetry = 0;

 private:
  void OnClosed(fan::RewardedVideoAd* ad);
  /// The object on screen and whether its reward was validated.
  std::shared_ptr<fan::RewardedVideoAd> shown_;
  bool validated_ = false;
};
