/*
 * Keeps a ready flag for each of three placements and plays a placement only while its flag is
 * set. Subscribing comes first, then init; the initialize event requests the interstitial and the
 * rewarded video, and playable reports set the flags. ShowInter and ShowReward use up a flag and
 * note the placement in shownPlacement_, so that OnAdStarted and OnAdFinished can tell whose
 * callbacks to answer. After a finish, the same placement is loaded again.
 */
#include "ads/adapters/vungle/vungle_ads_manager.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"

using Self = VungleAdsManager;
using ads_text::BoolText;

VungleAdsManager::VungleAdsManager(const AdvertiserSettings& settings)
    : INTER_ID(settings.Data(InfoAdsType::InterId)),
      BANNER_ID(settings.Data(InfoAdsType::BannerId)),
      REWARD_ID(settings.Data(InfoAdsType::RewardId)),
      weight(settings.weight) {
  const std::string appId = settings.Data(InfoAdsType::AppId);
  if (IsBlankId(appId)) {
    LogUtils::LogError("VungleAdsManager gameId is blank.");
    // Neither Subscribe nor init has run at this point, so no playable report can reach this
    // adapter to make a placement ready.
    return;
  }
  LogUtils::Log("VungleAdsManager SDK gameId: " + appId + " - " + INTER_ID + " - " + BANNER_ID + " - " + REWARD_ID);
  Vungle::setLogEnable(true);
  // Must come before init: OnInitialized makes the first load requests, and a missed event would
  // leave both kinds unrequested.
  Subscribe(true);
  Vungle::setLogEnable(BaseMobileAdsSDKManager::IsEnableLogger());
  Vungle::init(appId);
}

// The static events would otherwise keep actions bound to an adapter that is gone.
VungleAdsManager::~VungleAdsManager() { Subscribe(false); }

void VungleAdsManager::Subscribe(bool on) {
  if (!subscription_.Turn(on)) return;
  auto apply = [this](auto& event, const auto& action) { subscription_.Apply(event, action); };
  apply(Vungle::onInitializeEvent, engine::Action<>::Bind(this, &Self::OnInitialized));
  apply(Vungle::onLogEvent, engine::Action<std::string>::Bind(this, &Self::OnLog));
  apply(Vungle::onAdStartedEvent, engine::Action<std::string>::Bind(this, &Self::OnAdStarted));
  apply(Vungle::adPlayableEvent, engine::Action<std::string, bool>::Bind(this, &Self::OnPlayableChanged));
  apply(Vungle::onAdFinishedEvent, engine::Action<std::string, AdFinishedEventArgs>::Bind(this, &Self::OnAdFinished));
}

bool VungleAdsManager::ShowBanner() {
  if (!banerReady) {
    LogUtils::LogError("VungleAdsManager banner not loaded. ");
    return false;
  }
  banerReady = false;  // a placement plays once per load
  bannerShowing_ = true;
  Vungle::playAd(BANNER_ID);
  return true;
}

void VungleAdsManager::HideBanner() {
  // banerReady cannot answer this, because ShowBanner has already cleared it while the banner is
  // up.
  if (!bannerShowing_) return;
  bannerShowing_ = false;
  Vungle::closeFlexViewAd(BANNER_ID);
}

bool VungleAdsManager::ShowInter(AdsEventHandler callback) {
  if (!interReady) {
    LogUtils::LogError("VungleAdsManager inter not loaded. ");
    engine::SafeInvoke(callback, false);
    return false;
  }
  adsEventHandler = std::move(callback);
  interReady = false;
  shownPlacement_ = INTER_ID;
  // The placement and this flag are set before playAd, so a start report during the call is
  // counted and not wiped afterwards.
  started_ = false;
  Vungle::playAd({{"orientation", true}}, INTER_ID);
  return true;
}

bool VungleAdsManager::ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (!rewardReady) {
    LogUtils::LogError("VungleAdsManager reward not loaded. ");
    RefuseReward(callback, rewardCallback);
    return false;
  }
  adsEventHandler = std::move(callback);
  rewardEventHandler = std::move(rewardCallback);
  // Cleared at once, so a second call is refused until a playable report sets it again.
  rewardReady = false;
  shownPlacement_ = REWARD_ID;
  started_ = false;
  Vungle::playAd({{"alertTitle", std::string("Vungle Ads!")},
                  {"alertText", std::string("If the video isn't completed you won't get your reward! Are you sure "
                                            "you want to close early?")},
                  {"closeText", std::string("Close")},
                  {"continueText", std::string("Keep Watching")}},
                 REWARD_ID);
  return true;
}

void VungleAdsManager::OnInitialized() {
  LogUtils::LogWarning("VungleAdsManager SDK onInitializeEvent Inited.");
  if (IsBlankId(BANNER_ID)) LogUtils::LogError("VungleAdsManager banner is blank.");
  // Each id is checked by itself, so one blank kind does not stop the other from loading.
  if (IsBlankId(INTER_ID)) {
    LogUtils::LogError("VungleAdsManager INTER_ID is blank.");
  } else {
    Vungle::loadAd(INTER_ID);
  }
  if (IsBlankId(REWARD_ID)) {
    LogUtils::LogError("VungleAdsManager REWARD_ID is blank.");
  } else {
    Vungle::loadAd(REWARD_ID);
  }
}

void VungleAdsManager::OnLog(const std::string& message) {
  LogUtils::LogError("VungleAdsManager SDK message: " + message);
}

void VungleAdsManager::OnAdStarted(const std::string& placement) {
  LogUtils::Log("VungleAdsManager Ad " + placement + " is starting!  Pause your game  animation or sound here.");
  // shownPlacement_ is empty when no show is open, and without the first test a report with an
  // empty name would match it.
  if (!shownPlacement_.empty() && placement == shownPlacement_) started_ = true;
}

void VungleAdsManager::AbandonShow() {
  // Only interstitials and rewarded videos fill this field, so a banner on screen is not affected.
  if (shownPlacement_.empty()) return;
  // Emptied first, so a finish that comes late no longer matches and cannot answer the callbacks
  // of this show.
  const std::string placement = std::exchange(shownPlacement_, std::string());
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
  started_ = false;
  // The show used up the placement's load, so it has to be requested again to become playable.
  Vungle::loadAd(placement);
}

void VungleAdsManager::OnPlayableChanged(const std::string& placement, bool playable) {
  LogUtils::LogWarning("VungleAdsManager Ad's playable state has been changed! placementID " + placement +
                       ". adPlayable: " + BoolText(playable));
  // A blank id never matches: a switched-off kind stays off.
  for (auto [id, flag] : {std::pair{&BANNER_ID, &banerReady}, {&INTER_ID, &interReady}, {&REWARD_ID, &rewardReady}}) {
    // For the interstitial's id the banner pair is passed over, interReady takes the value and the
    // loop ends. If two kinds shared an id, only the first in the order banner, interstitial,
    // reward would be updated.
    if (IsBlankId(*id) || placement != *id) continue;
    *flag = playable;
    return;
  }
}

void VungleAdsManager::OnAdFinished(const std::string& placement, AdFinishedEventArgs args) {
  LogUtils::Log("VungleAdsManager Ad finished - placementID " + placement + ", was call to action clicked:" +
                BoolText(args.WasCallToActionClicked) + ", is completed view:" + BoolText(args.IsCompletedView));
  // A banner that ended by itself needs no closing, so a later HideBanner does nothing.
  if (placement == BANNER_ID) bannerShowing_ = false;
  const bool shown = !shownPlacement_.empty() && placement == shownPlacement_;
  if (shown) {
    // Cleared before the callbacks, which may start a new show and note its placement here;
    // clearing afterwards would cut that show off from its own finish.
    shownPlacement_.clear();
    // A finish without a start: the ad could not play.
    const bool started = std::exchange(started_, false);
    if (!started) LogUtils::LogError("VungleAdsManager Ad " + placement + " finished without starting.");
    if (placement == REWARD_ID) {
      // Both conditions are needed: a video that started but was closed early gives false here and
      // true to the close callback below, while one that never started gives false to both.
      InvokeOnce(rewardEventHandler, started && args.IsCompletedView, std::string(), 0.0f);
    }
    InvokeOnce(adsEventHandler, started);
  }
  // Outside the check above on purpose of the placement, not the show: a finish that answers
  // nobody still leads to a new load.
  if (placement == INTER_ID) {
    Vungle::loadAd(INTER_ID);
  } else if (placement == REWARD_ID) {
    Vungle::loadAd(REWARD_ID);
  }
}
