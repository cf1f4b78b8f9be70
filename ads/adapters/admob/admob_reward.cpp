/*
 * Plays rewarded videos through a shared network object that is held weakly and locked for each
 * use. CreateAndLoad connects the handlers and sends the first request; later requests follow a
 * close, an abandoned show or a failed load with retries left. Show keeps two callbacks, one for
 * the reward and one for the close, and opened_ decides how the close is answered.
 */
#include "ads/adapters/admob/admob_reward.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"

using Self = AdmobReward;

AdmobReward::~AdmobReward() {
  // The shared object may outlive us: take our handlers off it while it is there.
  if (auto video = rewardBasedVideo.lock()) Subscribe(*video, false);
}

// Adds or removes the same five handlers. Each removal needs an action equal to the one added, so
// both directions must go through this one list.
void AdmobReward::Subscribe(admob::RewardBasedVideoAd& video, bool on) {
  auto apply = [on](auto& event, const auto& action) {
    if (on) {
      event += action;
    } else {
      event -= action;
    }
  };
  apply(video.OnAdRewarded, engine::Action<admob::Reward>::Bind(this, &Self::HandleRewardBasedVideoOnAdRewarded));
  apply(video.OnAdLoaded, engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoLoaded));
  apply(video.OnAdOpening, engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoOpened));
  apply(video.OnAdClosed, engine::Action<>::Bind(this, &Self::HandleRewardBasedVideoClosed));
  apply(video.OnAdFailedToLoad, engine::Action<std::string>::Bind(this, &Self::HandleRewardBasedVideoFailedToLoad));
}

void AdmobReward::CreateAndLoad(const std::string& id) {
  REWARD_ID = id;
  LogUtils::Log("AdmobReward Id: " + id);
  // Returning here leaves rewardBasedVideo empty: IsLoaded stays false, Show refuses and
  // RequestRewardBasedVideo does nothing.
  if (IsBlankId(id)) {
    LogUtils::LogError("AdmobReward REWARD_ID is blank.");
    return;
  }
  admob::RewardBasedVideoAd& video = admob::RewardBasedVideoAd::Instance();
  rewardBasedVideo = video.weak_from_this();
  Subscribe(video, true);
  RequestRewardBasedVideo();
}

bool AdmobReward::IsLoaded() const {
  const auto video = rewardBasedVideo.lock();
  return video && video->IsLoaded();
}

void AdmobReward::RequestRewardBasedVideo() {
  auto video = rewardBasedVideo.lock();
  if (!video) return;
  // The watchdog starts before the load, so an immediate answer can still disarm it.
  loadWatchdog_.Arm(AdsWatchdog::LoadSeconds(),
                    [this] { HandleRewardBasedVideoFailedToLoad("No answer to the load"); });
  video->LoadAd(admob::AdRequest::Builder().Build(), REWARD_ID);
}

bool AdmobReward::Show(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (IsLoaded()) {
    LogUtils::Log("AdmobReward is showing");
    adsEventHandler = std::move(callback);
    rewardEventHandler = std::move(rewardCallback);
    opened_ = false;
    rewardBasedVideo.lock()->Show();
    return true;
  }
  LogUtils::LogError("AdmobReward not loaded. Click load to request an ad.");
  // The refusal uses the arguments, not the members, so callbacks held for an earlier show stay as
  // they are.
  RefuseReward(callback, rewardCallback);
  return false;
}

void AdmobReward::Abandon() {
  // Either callback alone marks a show worth abandoning; with neither, no request is sent.
  if (!adsEventHandler && !rewardEventHandler) return;
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
  opened_ = false;
  RequestRewardBasedVideo();
}

void AdmobReward::HandleRewardBasedVideoOnAdRewarded(const admob::Reward& reward) {
  LogUtils::Log("AdmobReward Rewarded event received.");
  InvokeOnce(rewardEventHandler, true, reward.Type, static_cast<float>(reward.Amount));
}

void AdmobReward::HandleRewardBasedVideoOpened() { opened_ = true; }

void AdmobReward::HandleRewardBasedVideoClosed() {
  LogUtils::Log("AdmobReward Closed event received.");
  // Opening alone makes the close a success. Whether a reward was earned is reported separately,
  // by the rewarded event.
  if (std::exchange(opened_, false)) {
    InvokeOnce(adsEventHandler, true);
  } else {
    LogUtils::LogError("AdmobReward closed without opening: the video could not play.");
    // The members are emptied before the caller is told, so callbacks stored by a new show started
    // from there are not wiped.
    auto callback = std::exchange(adsEventHandler, nullptr);
    auto rewardCallback = std::exchange(rewardEventHandler, nullptr);
    RefuseReward(callback, rewardCallback);
  }
  RequestRewardBasedVideo();
}

void AdmobReward::HandleRewardBasedVideoLoaded() {
  loadWatchdog_.Disarm();
  LogUtils::Log("AdmobReward Loaded event received.");
  currentRetry = 0;
}

void AdmobReward::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  loadWatchdog_.Disarm();
  // A watchdog timeout uses up a retry just like a reported failure. With a limit of 1, the first
  // failure requests again and the second ends the attempts, until a load or a close starts
  // another round.
  if (currentRetry >= StorePref::MaxRetryAds()) {
    LogUtils::LogError("AdmobReward Failed event received with message: " + message);
    return;
  }
  currentRetry += 1;
  LogUtils::LogError("AdmobReward Failed -> Retry " + std::to_string(currentRetry) +
                     " event received with message: " + message);
  RequestRewardBasedVideo();
}
