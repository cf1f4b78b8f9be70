#include "ads/adapters/admob/admob_reward.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"

using Self = AdmobReward;

AdmobReward::~AdmobReward() {
  if (rewardBasedVideo == nullptr) return;
  // The shared object outlives us: take our handlers off it.
  rewardBasedVideo->OnAdRewarded -=
      engine::Action<admob::Reward>::Bind(this, &Self::HandleRewardBasedVideoOnAdRewarded);
  rewardBasedVideo->OnAdLoaded -= engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->OnAdClosed -= engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoClosed);
  rewardBasedVideo->OnAdFailedToLoad -=
      engine::Action<std::string>::Bind(this, &Self::HandleRewardBasedVideoFailedToLoad);
}

void AdmobReward::CreateAndLoad(const std::string& id) {
  REWARD_ID = id;
  LogUtils::Log("AdmobReward Id: " + id);
  if (IsBlankId(id)) {
    LogUtils::LogError("AdmobReward REWARD_ID is blank.");
    return;
  }
  rewardBasedVideo = &admob::RewardBasedVideoAd::Instance();
  rewardBasedVideo->OnAdRewarded +=
      engine::Action<admob::Reward>::Bind(this, &Self::HandleRewardBasedVideoOnAdRewarded);
  rewardBasedVideo->OnAdLoaded += engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->OnAdClosed += engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoClosed);
  rewardBasedVideo->OnAdFailedToLoad +=
      engine::Action<std::string>::Bind(this, &Self::HandleRewardBasedVideoFailedToLoad);
  RequestRewardBasedVideo();
}

void AdmobReward::RequestRewardBasedVideo() {
  if (rewardBasedVideo != nullptr) rewardBasedVideo->LoadAd(admob::AdRequest::Builder().Build(), REWARD_ID);
}

bool AdmobReward::Show(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (IsLoaded()) {
    LogUtils::Log("AdmobReward is showing");
    adsEventHandler = std::move(callback);
    rewardEventHandler = std::move(rewardCallback);
    rewardBasedVideo->Show();
    return true;
  }
  LogUtils::LogError("AdmobReward not loaded. Click load to request an ad.");
  RefuseReward(callback, rewardCallback);
  return false;
}

void AdmobReward::HandleRewardBasedVideoOnAdRewarded(const admob::Reward& reward) {
  LogUtils::Log("AdmobReward Rewarded event received.");
  InvokeOnce(rewardEventHandler, true, reward.Type, static_cast<float>(reward.Amount));
}

void AdmobReward::HandleRewardBasedVideoClosed() {
  LogUtils::Log("AdmobReward Closed event received.");
  InvokeOnce(adsEventHandler, true);
  RequestRewardBasedVideo();
}

void AdmobReward::HandleRewardBasedVideoLoaded() {
  LogUtils::Log("AdmobReward Loaded event received.");
  currentRetry = 0;
}

void AdmobReward::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  if (currentRetry >= StorePref::MaxRetryAds()) {
    LogUtils::LogError("AdmobReward Failed event received with message: " + message);
    return;
  }
  currentRetry += 1;
  LogUtils::LogError("AdmobReward Failed -> Retry " + std::to_string(currentRetry) +
                     " event received with message: " + message);
  RequestRewardBasedVideo();
}
