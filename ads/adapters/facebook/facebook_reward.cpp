/*
 * Loads rewarded videos one after another and reports for each show whether the reward was earned.
 * rewardedVideoAd is the object to play next, and shown_ is the one on screen; after Show they are
 * the same until a new request replaces the first. Server verdicts set validated_ during the show,
 * and OnClosed turns it into the reward answer, then the close answer, then a reload if none is
 * under way.
 */
#include "ads/adapters/facebook/facebook_reward.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"

void FacebookReward::CreateAndLoad(engine::GameObject* host, const std::string& id) {
  REWARD_ID = id;
  if (host != nullptr) gameObject = host->self();
  LogUtils::Log("FacebookReward Id: " + id);
  RequestRewardBasedVideo();
}

void FacebookReward::RequestRewardBasedVideo() {
  if (IsBlankId(REWARD_ID) || !gameObject) {
    LogUtils::LogError("FacebookReward REWARD_ID is blank.");
    return;
  }
  // The object built next has not reported a load, so readiness left from the previous one must
  // not carry over.
  isLoaded = false;
  rewardedVideoAd = std::make_shared<fan::RewardedVideoAd>(REWARD_ID);
  rewardedVideoAd->Register(*gameObject);
  fan::RewardedVideoAd* ad = rewardedVideoAd.get();
  rewardedVideoAd->RewardedVideoAdDidLoad = [this, ad] {
    if (ad != rewardedVideoAd.get()) return;
    isLoaded = true;
    didClose = false;
    currentRetry = 0;
    LogUtils::LogWarning(std::string("FacebookRewardVideo loaded and is ") + (ad->IsValid() ? "valid" : "invalid") +
                         ". Click show to present!");
  };
  rewardedVideoAd->RewardedVideoAdDidFailWithError = [this, ad](const std::string& error) {
    if (ad != rewardedVideoAd.get()) return;
    if (currentRetry >= StorePref::MaxRetryAds()) {
      LogUtils::LogError("FacebookRewardVideo ad failed to load with error: " + error);
      return;
    }
    currentRetry += 1;
    LogUtils::LogError("FacebookRewardVideo Failed->Retry " + std::to_string(currentRetry) +
                       " event received with message: " + error);
    RequestRewardBasedVideo();
  };
  rewardedVideoAd->RewardedVideoAdWillLogImpression = [] {
    LogUtils::Log("FacebookRewardVideo ad logged impression.");
  };
  rewardedVideoAd->RewardedVideoAdDidClick = [] { LogUtils::Log("FacebookRewardVideo ad clicked."); };
  rewardedVideoAd->RewardedVideoAdDidFail = [this, ad] {
    // A verdict counts only for the video on screen, and only if it arrives before the close,
    // which is when validated_ is read.
    if (ad == shown_.get()) validated_ = false;
    LogUtils::LogError("FacebookRewardVideo ad not validated, or no response from server");
  };
  rewardedVideoAd->RewardedVideoAdDidSucceed = [this, ad] {
    if (ad == shown_.get()) validated_ = true;
    LogUtils::Log("FacebookRewardVideo ad validated by server");
  };
  rewardedVideoAd->RewardedVideoAdDidClose = [this, ad] { OnClosed(ad); };
  rewardedVideoAd->RewardedVideoAdActivityDestroyed = [this] {
    if (!didClose) LogUtils::Log("FacebookRewardVideo activity destroyed without being closed first.");
  };
  rewardedVideoAd->LoadAd();
}

void FacebookReward::OnClosed(fan::RewardedVideoAd* ad) {
  LogUtils::Log("FacebookRewardVideo ad did close.");
  didClose = true;
  ad->Dispose();
  const bool wasShown = ad == shown_.get();
  // Worked out before shown_ is reset. A shown video with a success report gives true; one closed
  // with no verdict gives false, as Show cleared the flag.
  const bool rewarded = wasShown && validated_;
  if (wasShown) shown_.reset();
  if (ad == rewardedVideoAd.get()) rewardedVideoAd.reset();
  InvokeOnce(rewardEventHandler, rewarded, std::string(), 0.0f);
  InvokeOnce(adsEventHandler, true);
  // If a newer object is already loading or loaded, it stays; a second request would throw it
  // away.
  if (!rewardedVideoAd) RequestRewardBasedVideo();
}

bool FacebookReward::Show(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (!IsLoaded()) {
    LogUtils::LogError("FacebookReward not loaded. Click load to request an ad.");
    RefuseReward(callback, rewardCallback);
    return false;
  }
  isLoaded = false;
  if (!rewardedVideoAd->Show()) {
    // Nothing plays, so no close will come: end the request now and ask for a fresh video.
    LogUtils::LogError("FacebookReward failed to show.");
    RefuseReward(callback, rewardCallback);
    RequestRewardBasedVideo();
    return false;
  }
  LogUtils::Log("FacebookReward is showing.");
  adsEventHandler = std::move(callback);
  rewardEventHandler = std::move(rewardCallback);
  // Shared ownership keeps the playing video alive if a request replaces rewardedVideoAd
  // meanwhile.
  shown_ = rewardedVideoAd;
  // Stops a verdict from an earlier video counting for this one.
  validated_ = false;
  return true;
}

void FacebookReward::Abandon() {
  // Either held callback is enough to mark a show as still open.
  if (!adsEventHandler && !rewardEventHandler) return;
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
  if (shown_) shown_->Dispose();
  shown_.reset();
  if (rewardedVideoAd) rewardedVideoAd->Dispose();
  rewardedVideoAd.reset();
  RequestRewardBasedVideo();
}
