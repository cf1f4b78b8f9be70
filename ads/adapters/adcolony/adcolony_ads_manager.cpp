/*
 * Drives banner, interstitial and rewarded ads through the network's static calls and events. Once
 * configuration succeeds, requests go out and their answers fill interstitialAd and rewardedAd by
 * zone. ShowInter and ShowReward keep the caller's callbacks and remember the ad in shownAd_, and
 * OnOpened, OnRewardGranted and OnClosed check their reports against it before anything reaches
 * the caller. A failed request with retries left, an ad found expired at its close and an
 * abandoned show each lead back to a new request.
 */
#include "ads/adapters/adcolony/adcolony_ads_manager.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"

using Self = AdcolonyAdsManager;
using adcolony::Ads;

namespace {

constexpr const char* kPrefix = "MobileAdsSDK.AdcolonyAdsManager";

std::string Prefixed(const std::string& literal) { return kPrefix + literal; }

}  // namespace

AdcolonyAdsManager::AdcolonyAdsManager(const AdvertiserSettings& settings)
    : setting(settings),
      weight(settings.weight),
      appId(settings.Data(InfoAdsType::AppId)),
      interstitialZoneId(settings.Data(InfoAdsType::InterId)),
      rewardedZoneId(settings.Data(InfoAdsType::RewardId)) {
  maxRetryCount = 3;
  const std::string bannerZoneId = settings.Data(InfoAdsType::BannerId);
  // Blank means empty or "disable". Returning here leaves subscription_ off, so no handler is
  // registered and Subscribe(false) in the destructor does nothing.
  if (IsBlankId(appId)) {
    LogUtils::LogError("AdcolonyAdsManager gameId is blank.");
    return;
  }
  LogUtils::Log("AdcolonyAdsManager SDK gameId: " + appId + " - " + interstitialZoneId + " - " + bannerZoneId + " - " +
                rewardedZoneId);
  // Every handler is in place before the network can answer anything.
  Subscribe(true);
  Ads::Configure(appId, nullptr, {bannerZoneId, interstitialZoneId, rewardedZoneId});
  // The checked position is 0 or 1, so a stored 7 arrives here as 1 and the banner goes to the
  // bottom.
  const bool top = CheckedBannerPosition("AdcolonyAdsManager") == 0;
  Ads::RequestAdView(bannerZoneId, adcolony::AdSize::Banner,
                     top ? adcolony::AdPosition::Top : adcolony::AdPosition::Bottom, nullptr);
}

AdcolonyAdsManager::~AdcolonyAdsManager() { Subscribe(false); }

// One list serves both directions: subscription_ adds each handler when turned on and removes it
// when turned off. Removal works by equality, so the actions must be bound to the same object and
// methods both times. A new event belongs in this list, or it would be missed on one of the two
// runs.
void AdcolonyAdsManager::Subscribe(bool on) {
  if (!subscription_.Turn(on)) return;
  auto apply = [this](auto& event, const auto& action) { subscription_.Apply(event, action); };
  using Ad = std::shared_ptr<adcolony::InterstitialAd>;
  using View = std::shared_ptr<adcolony::AdColonyAdView>;
  apply(Ads::OnAdViewLoaded, engine::Action<View>::Bind(this, &Self::OnAdViewLoaded));
  apply(Ads::OnAdViewClosed, engine::Action<View>::Bind(this, &Self::OnAdViewClosed));
  apply(Ads::OnAdViewFailedToLoad, engine::Action<View>::Bind(this, &Self::OnAdViewFailedToLoad));
  apply(Ads::OnConfigurationCompleted,
        engine::Action<std::vector<adcolony::Zone>>::Bind(this, &Self::OnConfigurationCompleted));
  apply(Ads::OnRequestInterstitial, engine::Action<Ad>::Bind(this, &Self::OnRequestInterstitial));
  apply(Ads::OnRequestInterstitialFailedWithZone,
        engine::Action<std::string>::Bind(this, &Self::OnRequestInterstitialFailed));
  apply(Ads::OnOpened, engine::Action<Ad>::Bind(this, &Self::OnOpened));
  apply(Ads::OnClosed, engine::Action<Ad>::Bind(this, &Self::OnClosed));
  apply(Ads::OnRewardGranted, engine::Action<std::string, bool, std::string, int>::Bind(this, &Self::OnRewardGranted));
}

// A held pointer is not enough: the ad must belong to the interstitial zone and must not have
// expired since it was loaded. Expiry is asked afresh on each call, so the answer can turn false
// without any event reaching this class.
bool AdcolonyAdsManager::InterLoaded() {
  return interstitialAd && interstitialAd->ZoneId == interstitialZoneId && !interstitialAd->Expired();
}

bool AdcolonyAdsManager::RewardLoaded() {
  return rewardedAd && rewardedAd->ZoneId == rewardedZoneId && !rewardedAd->Expired();
}

bool AdcolonyAdsManager::ShowBanner() {
  if (!adView) {
    LogUtils::LogError("AdcolonyAdsManager banner not loaded.... ");
    return false;
  }
  adView->ShowAdView();
  return true;
}

void AdcolonyAdsManager::HideBanner() {
  if (adView) adView->HideAdView();
}

bool AdcolonyAdsManager::ShowInter(AdsEventHandler callback) {
  if (!InterLoaded()) {
    LogUtils::LogError("AdcolonyAdsManager inter not loaded. ");
    // A refused caller hears false twice, through the callback and through the return value. The
    // members are untouched, so a show already in progress keeps its own callback.
    engine::SafeInvoke(callback, false);
    return false;
  }
  adsEventHandler = std::move(callback);
  // A second reference to the ad keeps its identity for OnOpened and OnClosed, even if a newly
  // loaded ad replaces interstitialAd during the show. It is set before ShowAd, so a report raised
  // inside that call already finds it.
  shownAd_ = interstitialAd;
  opened_ = false;
  Ads::ShowAd(interstitialAd);
  return true;
}

bool AdcolonyAdsManager::ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  if (!RewardLoaded()) {
    LogUtils::LogError("AdcolonyAdsManager reward not loaded. ");
    RefuseReward(callback, rewardCallback);
    return false;
  }
  adsEventHandler = std::move(callback);
  rewardEventHandler = std::move(rewardCallback);
  shownAd_ = rewardedAd;
  // Clears what an earlier show may have left; otherwise an ad that never opened could be reported
  // as played.
  opened_ = false;
  Ads::ShowAd(rewardedAd);
  return true;
}

void AdcolonyAdsManager::RequestInterstitial() {
  LogUtils::LogWarning(Prefixed(" Request Interstitial"));
  const adcolony::AdOptions options{false, false};
  Ads::RequestInterstitialAd(interstitialZoneId, &options);
}

void AdcolonyAdsManager::RequestRewarded() {
  LogUtils::LogWarning(Prefixed(" Request Rewarded"));
  const adcolony::AdOptions options{false, false};
  // Rewarded ads use the same request call as interstitials; only the zone id differs, and the
  // answer comes back through OnRequestInterstitial.
  Ads::RequestInterstitialAd(rewardedZoneId, &options);
}

void AdcolonyAdsManager::OnConfigurationCompleted(const std::vector<adcolony::Zone>& zones) {
  LogUtils::Log(Prefixed(" OnConfigurationCompleted called"));
  // An empty zone list is how a failed configuration shows itself. Neither full-screen ad is
  // requested then.
  if (zones.empty()) {
    LogUtils::Log(Prefixed(" Configure Failed"));
    return;
  }
  LogUtils::Log(Prefixed(" Configure Succeeded."));
  RequestInterstitial();
  RequestRewarded();
}

void AdcolonyAdsManager::OnRequestInterstitial(const std::shared_ptr<adcolony::InterstitialAd>& ad) {
  LogUtils::Log(Prefixed(" OnRequestInterstitial called id: " + ad->ZoneId));
  // The two zone tests are independent, not an else chain. A successful load also gives its zone
  // the full number of retries again.
  if (ad->ZoneId == interstitialZoneId) {
    currentRetryInterstitial = 0;
    interstitialAd = ad;
  }
  if (ad->ZoneId == rewardedZoneId) {
    currentRetryRewardedVideo = 0;
    rewardedAd = ad;
  }
}

void AdcolonyAdsManager::OnRequestInterstitialFailed(const std::string& zoneId) {
  LogUtils::LogError(Prefixed(" Load Ad Faild zoneID " + zoneId));
  // Each kind has its own counter. With a limit of 3, failures one to three raise the counter to
  // 1, 2 and 3 and request again; the fourth finds 3 < 3 false and stops. The counter returns to 0
  // only when an ad of that zone loads.
  if (zoneId == interstitialZoneId && currentRetryInterstitial < maxRetryCount) {
    currentRetryInterstitial += 1;
    LogUtils::Log(Prefixed(" Interstitial Failed->Retry " + std::to_string(currentRetryInterstitial)));
    RequestInterstitial();
  }
  if (zoneId == rewardedZoneId && currentRetryRewardedVideo < maxRetryCount) {
    currentRetryRewardedVideo += 1;
    LogUtils::Log(Prefixed(" Rewarded Video Failed->Retry " + std::to_string(currentRetryRewardedVideo)));
    RequestRewarded();
  }
}

void AdcolonyAdsManager::AbandonShow() {
  if (!shownAd_) return;
  adsEventHandler = nullptr;
  rewardEventHandler = nullptr;
  // Empties shownAd_ and copies the zone in one step; the ad stays alive until the copy is made,
  // even if this was the last reference. With shownAd_ empty, late reports about this ad no longer
  // match and answer nobody.
  const std::string zone = std::exchange(shownAd_, nullptr)->ZoneId;
  // The ad was spent when it started: ask for a fresh one of its kind.
  if (zone == interstitialZoneId) {
    // Dropping the pointer makes InterLoaded false until the new ad arrives, so the spent one
    // cannot be shown again meanwhile.
    interstitialAd = nullptr;
    RequestInterstitial();
  }
  if (zone == rewardedZoneId) {
    rewardedAd = nullptr;
    RequestRewarded();
  }
}

void AdcolonyAdsManager::OnOpened(const std::shared_ptr<adcolony::InterstitialAd>& ad) {
  if (ad == shownAd_) opened_ = true;
}

void AdcolonyAdsManager::OnClosed(const std::shared_ptr<adcolony::InterstitialAd>& ad) {
  LogUtils::Log(Prefixed(std::string(" OnClosed called, expired: ") + ads_text::BoolText(ad->Expired())));
  // Only the close of the ad that was shown ends its callbacks; one that never opened could not play.
  if (ad == shownAd_) {
    // Cleared before the callbacks run: a callback may start another show, and clearing afterwards
    // would wipe the ad that show has just recorded.
    shownAd_ = nullptr;
    if (std::exchange(opened_, false)) {
      InvokeOnce(adsEventHandler, true);
    } else {
      LogUtils::LogError(Prefixed(" closed without opening: the ad could not play."));
      // Both callbacks move into locals first, so the members are already empty when the caller is
      // told of the refusal and can take those of a new show.
      auto callback = std::exchange(adsEventHandler, nullptr);
      auto rewardCallback = std::exchange(rewardEventHandler, nullptr);
      RefuseReward(callback, rewardCallback);
    }
  }
  if (ad->ZoneId == interstitialZoneId) {
    // The closed ad is kept only while it has not expired. An expired one is dropped and replaced
    // by a new request, whether or not it was the shown ad.
    interstitialAd = ad;
    if (ad->Expired()) {
      interstitialAd = nullptr;
      RequestInterstitial();
    }
  }
  if (ad->ZoneId == rewardedZoneId) {
    rewardedAd = ad;
    if (ad->Expired()) {
      rewardedAd = nullptr;
      RequestRewarded();
    }
  }
}

void AdcolonyAdsManager::OnRewardGranted(const std::string& zoneId, bool success, const std::string& name, int amount) {
  // Built before the zone check because both log messages below end with it.
  const std::string rest = std::string("\n\tsuccess: ") + ads_text::BoolText(success) + "\n\tname: " + name +
                           "\n\tamount: " + std::to_string(amount);
  if (zoneId != rewardedZoneId) {
    LogUtils::LogWarning(Prefixed(" OnRewardGranted called\n\t for not set zoneId: " + zoneId + rest));
    return;
  }
  LogUtils::LogWarning(Prefixed(" OnRewardGranted called\n\tzoneId: " + zoneId + rest));
  // A reward counts only while an ad of this zone is on record as shown. After an early exit
  // rewardEventHandler can still hold an old callback; the zone test keeps it from being answered
  // during an interstitial show. The network's success flag is passed on as it is, so false can
  // reach the caller too.
  if (shownAd_ && shownAd_->ZoneId == zoneId) InvokeOnce(rewardEventHandler, success, name, static_cast<float>(amount));
}

void AdcolonyAdsManager::OnAdViewLoaded(std::shared_ptr<adcolony::AdColonyAdView> view) {
  adView = std::move(view);
  LogUtils::LogWarning("AdColony OnAdViewLoaded called");
  // The view stays out of sight until ShowBanner. The call goes through adView because view was
  // emptied by the move.
  adView->HideAdView();
}

void AdcolonyAdsManager::OnAdViewClosed(const std::shared_ptr<adcolony::AdColonyAdView>& /*view*/) {
  LogUtils::Log("AdColony OnAdViewClosed called");
}

void AdcolonyAdsManager::OnAdViewFailedToLoad(const std::shared_ptr<adcolony::AdColonyAdView>& /*view*/) {
  LogUtils::LogError("AdColony Banner ad failed to load");
}
