/*
 * Shows placements by id and matches the network's listener calls to the one show that is open.
 * Readiness is not stored: each check looks up the slot's id and asks the network. ShowInter and
 * ShowReward store the callbacks, mark the placement through Hold and then play it.
 * OnPlexaAdsDidStart records that it began, and OnPlexaAdsDidFinish releases the mark and answers
 * the callbacks.
 */
#include "ads/adapters/plexa/plexa_ads_manager.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/utils/log_utils.h"

using plexa::PlexaAds;
using plexa::ShowResult;

PlexaAdsManager::PlexaAdsManager(const AdvertiserSettings& settings, bool isTestMode) : setting(settings) {
  const std::string gameId = setting.Data(InfoAdsType::AppId);
  // "disable" switches the network off like a blank id, as it does for every other network.
  if (IsBlankId(gameId)) return;
  weight = setting.weight;
  started_ = true;
  // Added before Initialize, so reports made while the network starts up can already reach this
  // object.
  PlexaAds::AddListener(this);
  PlexaAds::Initialize(gameId, isTestMode);
  LogUtils::Log("PlexaAdsManager: " + gameId);
  const bool top = CheckedBannerPosition("PlexaAdsManager") == 0;
  plexa::Banner::SetPosition(top ? plexa::BannerPosition::TOP_CENTER : plexa::BannerPosition::BOTTOM_CENTER);
}

PlexaAdsManager::~PlexaAdsManager() {
  // Matches the constructor, which adds the listener only when a game id was given.
  if (started_) PlexaAds::RemoveListener(this);
}

bool PlexaAdsManager::Ready(InfoAdsType slot) const {
  // Without a game id the network is never asked, even if the slots have ids.
  if (!started_) return false;
  const std::string placement = setting.Data(slot);
  return !IsBlankId(placement) && PlexaAds::IsReady(placement);
}

bool PlexaAdsManager::BannerLoaded() { return Ready(InfoAdsType::BannerId); }
bool PlexaAdsManager::InterLoaded() { return Ready(InfoAdsType::InterId); }
bool PlexaAdsManager::RewardLoaded() { return Ready(InfoAdsType::RewardId); }

bool PlexaAdsManager::ShowBanner() {
  if (!BannerLoaded()) {
    LogUtils::LogError("PlexaAdsManager banner not loaded. ");
    return false;
  }
  plexa::Banner::Show(setting.Data(InfoAdsType::BannerId));
  return true;
}

void PlexaAdsManager::HideBanner() {
  if (BannerLoaded()) plexa::Banner::Hide(false);
}

bool PlexaAdsManager::ShowInter(AdsEventHandler callback) {
  if (!InterLoaded()) {
    LogUtils::LogError("PlexaAdsManager inter not loaded. ");
    engine::SafeInvoke(callback, false);
    return false;
  }
  adsEventHandler = std::move(callback);
  // Marked before Show, so a start report that comes during the call is already matched.
  Hold(setting.Data(InfoAdsType::InterId));
  PlexaAds::Show(setting.Data(InfoAdsType::InterId));
  LogUtils::LogError("PlexaAdsManager inter is showing. ");
  return true;
}

bool PlexaAdsManager::ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (!RewardLoaded()) {
    LogUtils::LogError("PlexaAdsManager reward not loaded. ");
    RefuseReward(callback, rewardCallback);
    return false;
  }
  adsEventHandler = std::move(callback);
  rewardEventHandler = std::move(rewardCallback);
  Hold(setting.Data(InfoAdsType::RewardId));
  PlexaAds::Show(setting.Data(InfoAdsType::RewardId));
  LogUtils::LogError("PlexaAdsManager Reward is showing. ");
  return true;
}

void PlexaAdsManager::OnPlexaAdsReady(const std::string& placementId) {
  LogUtils::LogWarning("OnPlexaAdsReady: " + placementId);
}

void PlexaAdsManager::OnPlexaAdsDidError(const std::string& message) {
  // The message names no placement, so it cannot be tied to the open show and the held callbacks
  // stay.
  LogUtils::Log("OnPlexaAdsDidError: " + message);
}

void PlexaAdsManager::Hold(const std::string& placementId) {
  shownPlacement_ = placementId;
  // Each show begins as not started; a start left over from an earlier show would otherwise count
  // for this one.
  shownStarted_ = false;
}

void PlexaAdsManager::AbandonShow() {
  // The network keeps its placements loaded by itself: letting go of the callbacks is all.
  shownPlacement_.reset();
  shownStarted_ = false;
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
}

void PlexaAdsManager::OnPlexaAdsDidStart(const std::string& placementId) {
  LogUtils::Log("=========OnPlexaAdsDidStart: " + placementId);
  // An empty optional equals no string, not even an empty one, so with no show open nothing
  // matches.
  if (shownPlacement_ == placementId) shownStarted_ = true;
}

void PlexaAdsManager::OnPlexaAdsDidFinish(const std::string& placementId, ShowResult result) {
  // Only the finish of the placement that was shown answers the held callbacks.
  const bool shown = shownPlacement_ == placementId;
  // Released before the callbacks run; a repeated finish for the same placement no longer matches.
  if (shown) shownPlacement_.reset();
  // A finish for some other placement works with an empty callback, and the held one waits for its
  // own finish.
  auto rewardCallback = shown ? std::exchange(rewardEventHandler, nullptr) : RewardEventHandler();
  switch (result) {
    case ShowResult::Failed:
      LogUtils::LogError("The ad did not finish : " + placementId + " - due to an error.");
      engine::SafeInvoke(rewardCallback, false, std::string(), 0.0f);
      break;
    case ShowResult::Skipped:
      engine::SafeInvoke(rewardCallback, false, std::string(), 0.0f);
      LogUtils::LogWarning("OnPlexaAdsDidFinish Skipped: " + placementId + " -  Skipped");
      break;
    case ShowResult::Finished:
      engine::SafeInvoke(rewardCallback, true, std::string(), 0.0f);
      LogUtils::LogWarning("OnPlexaAdsDidFinish: " + placementId + " -  Finished");
      break;
  }
  if (!shown) return;
  // An ad that never started was never seen: the caller hears false.
  const bool started = std::exchange(shownStarted_, false);
  // The close answer is about playing, not about the reward: an ad that started and was skipped
  // gives true here although its reward was false. Failed gives false, and so does a finish with
  // no start before it.
  InvokeOnce(adsEventHandler, started && result != ShowResult::Failed);
}
