/*
 * Turns the shared agent's events into answers for one caller at a time. The constructor starts
 * the agent, subscribes, and requests the banner and the first interstitial; later interstitials
 * are requested from the close and failure reports. ShowInter and ShowReward store the callbacks
 * and record the kind in held_, and the event methods check held_ before answering. AbandonShow
 * clears that mark, so reports that come afterwards are logged but answer nobody.
 */
#include "ads/adapters/ironsource/ironsource_ads_manager.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"

using Self = IronsourceAdsManager;
using Events = IronSourceEvents;

IronsourceAdsManager::IronsourceAdsManager(const AdvertiserSettings& settings) : weight(settings.weight) {
  const std::string key = settings.Data(InfoAdsType::SDKKey);
  if (IsBlankId(key)) {
    LogUtils::LogError("IronsourceAdsManager gameId is blank.");
    // Leaving here keeps started_ and bannerLoad false and subscribes to nothing, so all three
    // kinds report not loaded and their shows are refused.
    return;
  }
  LogUtils::Log("IronsourceAdsManager SDK gameId: " + key);
  started_ = true;
  IronSource::Agent().init(
      key, {IronSourceAdUnits::REWARDED_VIDEO, IronSourceAdUnits::INTERSTITIAL, IronSourceAdUnits::BANNER});
  // Done before the load requests below, so their reports find the handlers in place.
  Subscribe(true);
  const bool top = CheckedBannerPosition("IronsourceAdsManager") == 0;
  IronSource::Agent().loadBanner(IronSourceBannerSize::SMART,
                                 top ? IronSourceBannerPosition::TOP : IronSourceBannerPosition::BOTTOM);
  RequestInterstitial();
}

// The bound actions hold a pointer to this adapter, so they must be taken off the static events
// before it goes away.
IronsourceAdsManager::~IronsourceAdsManager() { Subscribe(false); }

void IronsourceAdsManager::Subscribe(bool on) {
  // A false from Turn leaves the event lists untouched.
  if (!subscription_.Turn(on)) return;
  // The same list serves both switching on and switching off, so an event added below is covered
  // in both directions.
  auto apply = [this](auto& event, const auto& action) { subscription_.Apply(event, action); };
  apply(Events::onInterstitialAdClosedEvent, engine::Action<>::Bind(this, &Self::InterstitialAdClosedEvent));
  apply(Events::onInterstitialAdLoadFailedEvent,
        engine::Action<IronSourceError>::Bind(this, &Self::InterstitialAdLoadFailedEvent));
  apply(Events::onInterstitialAdReadyEvent, engine::Action<>::Bind(this, &Self::InterstitialAdReadyEvent));
  apply(Events::onInterstitialAdShowFailedEvent,
        engine::Action<IronSourceError>::Bind(this, &Self::InterstitialAdShowFailedEvent));
  apply(Events::onRewardedVideoAdRewardedEvent,
        engine::Action<IronSourcePlacement>::Bind(this, &Self::RewardedVideoAdRewardedEvent));
  apply(Events::onRewardedVideoAdClosedEvent, engine::Action<>::Bind(this, &Self::RewardedVideoAdClosedEvent));
  apply(Events::onRewardedVideoAdShowFailedEvent,
        engine::Action<IronSourceError>::Bind(this, &Self::RewardedVideoAdShowFailedEvent));
  apply(Events::onRewardedVideoAvailabilityChangedEvent,
        engine::Action<bool>::Bind(this, &Self::RewardedVideoAvailabilityChangedEvent));
  apply(Events::onBannerAdLoadedEvent, engine::Action<>::Bind(this, &Self::BannerAdLoadedEvent));
  apply(Events::onBannerAdLoadFailedEvent, engine::Action<IronSourceError>::Bind(this, &Self::BannerAdLoadFailedEvent));
}

// An adapter whose key was blank never started the agent: another adapter's agent is not its own.
bool IronsourceAdsManager::InterLoaded() { return started_ && IronSource::Agent().isInterstitialReady(); }
bool IronsourceAdsManager::RewardLoaded() { return started_ && IronSource::Agent().isRewardedVideoAvailable(); }

bool IronsourceAdsManager::ShowBanner() {
  if (!bannerLoad) {
    LogUtils::LogError("IronsourceAdsManager banner not loaded. ");
    return false;
  }
  IronSource::Agent().displayBanner();
  return true;
}

void IronsourceAdsManager::HideBanner() {
  // bannerLoad stays true, so ShowBanner can display the same banner again without another load.
  if (bannerLoad) IronSource::Agent().hideBanner();
}

bool IronsourceAdsManager::ShowInter(AdsEventHandler callback) {
  if (!InterLoaded()) {
    LogUtils::LogError("IronsourceAdsManager is not ready yet.");
    engine::SafeInvoke(callback, false);
    return false;
  }
  LogUtils::Log("IronsourceAdsManager is showing.");
  adsEventHandler = std::move(callback);
  // Set together with the callback before the agent is called, so a report that arrives during the
  // call already finds its owner.
  held_ = Held::Interstitial;
  IronSource::Agent().showInterstitial();
  return true;
}

bool IronsourceAdsManager::ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (!RewardLoaded()) {
    LogUtils::LogError("IronsourceAdsManager reward not loaded. ");
    RefuseReward(callback, rewardCallback);
    return false;
  }
  adsEventHandler = std::move(callback);
  rewardEventHandler = std::move(rewardCallback);
  held_ = Held::Rewarded;
  IronSource::Agent().showRewardedVideo();
  return true;
}

void IronsourceAdsManager::RequestInterstitial() { IronSource::Agent().loadInterstitial(); }

void IronsourceAdsManager::AbandonShow() {
  // With no kind held there is no show to give up, and no extra interstitial is requested.
  if (held_ == Held::None) return;
  // The kind is taken out first: a late close then finds None and answers nobody, while the saved
  // copy still decides on the reload.
  const Held held = std::exchange(held_, Held::None);
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
  if (held == Held::Interstitial) RequestInterstitial();  // the agent reloads rewarded videos itself
}

void IronsourceAdsManager::InterstitialAdClosedEvent() {
  LogUtils::Log("IronsourceAdsManager onInterstitialAdClosedEvent close.");
  // One close callback serves both kinds: only the kind that is showing may answer it.
  if (held_ == Held::Interstitial) {
    // Cleared before the callback, which may start another show: if it calls ShowReward, held_
    // becomes Rewarded, and clearing it afterwards would make that show's reports go unanswered.
    held_ = Held::None;
    InvokeOnce(adsEventHandler, true);
  }
  // Runs even when no interstitial is held, so a close that follows AbandonShow still leads to a
  // new load.
  RequestInterstitial();
}

void IronsourceAdsManager::InterstitialAdShowFailedEvent(const IronSourceError& error) {
  LogUtils::LogError("IronsourceAdsManager onInterstitialAdShowFailedEvent: " + error.getDescription());
  if (held_ == Held::Interstitial) {
    held_ = Held::None;
    // The caller hears false because nothing played; the load request below follows in either
    // case.
    InvokeOnce(adsEventHandler, false);
  }
  RequestInterstitial();
}

void IronsourceAdsManager::InterstitialAdLoadFailedEvent(const IronSourceError& error) {
  // With a limit of 3, failures one to three each ask again and the fourth only logs.
  // InterstitialAdReadyEvent alone sets the count back to zero, so requests made after the limit
  // is reached get no retry until a load succeeds.
  if (currentRetryInterstitial >= StorePref::MaxRetryAds()) {
    LogUtils::LogError("IronsourceAdsManager onInterstitialAdLoadFailedEvent event received with message: " +
                       error.getDescription());
    return;
  }
  currentRetryInterstitial += 1;
  LogUtils::LogError("IronsourceAdsManager Interstitial Failed->Retry " + std::to_string(currentRetryInterstitial) +
                     " event received with message: " + error.getDescription());
  RequestInterstitial();
}

void IronsourceAdsManager::InterstitialAdReadyEvent() {
  currentRetryInterstitial = 0;
  LogUtils::LogWarning("IronsourceAdsManager onInterstitialAdReadyEvent.");
}

void IronsourceAdsManager::RewardedVideoAdRewardedEvent(const IronSourcePlacement& placement) {
  LogUtils::Log("IronsourceAdsManager onRewardedVideoAdRewardedEvent - RewardName " + placement.getRewardName() +
                " amount:" + std::to_string(placement.getRewardAmount()));
  // held_ is left as it is, because the reward is not the end of the show:
  // RewardedVideoAdClosedEvent still needs it to answer the close callback.
  if (held_ != Held::Rewarded) return;
  // The placement's own name and amount are passed on, so an amount of 10 reaches the caller as
  // 10.0.
  InvokeOnce(rewardEventHandler, true, placement.getRewardName(), static_cast<float>(placement.getRewardAmount()));
}

void IronsourceAdsManager::RewardedVideoAdClosedEvent() {
  LogUtils::Log("IronsourceAdsManager onRewardedVideoAdClosedEvent close.");
  if (held_ != Held::Rewarded) return;
  held_ = Held::None;
  InvokeOnce(adsEventHandler, true);
}

void IronsourceAdsManager::RewardedVideoAdShowFailedEvent(const IronSourceError& error) {
  if (currentRetryRewardedVideo >= StorePref::MaxRetryAds()) {
    LogUtils::LogWarning("IronsourceAdsManager RewardVideo Failed event received with message: " +
                         error.getDescription());
  } else {
    currentRetryRewardedVideo += 1;
    LogUtils::LogError("IronsourceAdsManager RewardVideo Failed->Retry " + std::to_string(currentRetryRewardedVideo) +
                       " event received with message: " + error.getDescription());
    RequestInterstitial();
  }
  // Nothing was shown and no close will follow: the request ends here, once.
  if (held_ != Held::Rewarded) return;
  // The mark goes before both callbacks, so either of them may start a new show and keep its own
  // mark.
  held_ = Held::None;
  // Taken into a local before the reward callback runs, since that callback may start a show that
  // stores a new close callback in the field. The local then answers the old request and leaves
  // the new one alone.
  auto callback = std::exchange(adsEventHandler, nullptr);
  InvokeOnce(rewardEventHandler, false, std::string(), 0.0f);
  engine::SafeInvoke(callback, false);
}

void IronsourceAdsManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  // Only good news clears the count; a change to unavailable leaves it as it stands.
  if (available) currentRetryRewardedVideo = 0;
  LogUtils::LogWarning(std::string("IronsourceAdsManager onRewardedVideoAvailabilityChangedEvent available: ") +
                       ads_text::BoolText(available));
}

void IronsourceAdsManager::BannerAdLoadedEvent() {
  LogUtils::LogWarning("IronsourceAdsManager onBannerAdLoadedEvent.");
  // Loading and showing are separate steps: the banner is hidden as soon as it loads, and
  // ShowBanner displays it on request.
  IronSource::Agent().hideBanner();
  bannerLoad = true;
}

void IronsourceAdsManager::BannerAdLoadFailedEvent(const IronSourceError& error) {
  // No retry follows, and bannerLoad keeps the value it had.
  LogUtils::LogError("IronsourceAdsManager onBannerAdLoadFailedEvent. IronSourceError " + error.getDescription());
}
