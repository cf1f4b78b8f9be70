#pragma once
// AdMob's rewarded part, on the network's one shared rewarded-video object.
// For a completed video the network grants the reward before it closes, so
// the reward callback runs before the close callback; a video left early only
// closes: the close callback gets true and the reward callback is never
// called (the next show replaces it). A video that closes without having
// opened could not play: close(false), then reward(false, "", 0).
//
// The shared object belongs to the network (one per engine run): this part
// holds it weakly and lets go of its handlers only while it is still there, so
// the part may end before or after the network's object.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
#include "ads/utils/ads_watchdog.h"
#include "clients/admob/admob_client.h"

class AdmobReward {
 public:
  AdmobReward() = default;
  ~AdmobReward();
  AdmobReward(const AdmobReward&) = delete;
  AdmobReward& operator=(const AdmobReward&) = delete;

  void CreateAndLoad(const std::string& id);
  void RequestRewardBasedVideo();
  [[nodiscard]] bool IsLoaded() const;
  bool Show(AdsEventHandler callback, RewardEventHandler rewardCallback);
  /// The manager gave up on the show: forget its callbacks and load the next video.
  void Abandon();

  void HandleRewardBasedVideoOnAdRewarded(const admob::Reward& reward);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);

  std::weak_ptr<admob::RewardBasedVideoAd> rewardBasedVideo;  ///< the shared object; none when the id is blank
  std::string REWARD_ID;
  AdsEventHandler adsEventHandler;
  RewardEventHandler rewardEventHandler;
  int currentRetry = 0;

 private:
  void Subscribe(admob::RewardBasedVideoAd& video, bool on);
  bool opened_ = false;
  AdsWatchdog loadWatchdog_;
};
