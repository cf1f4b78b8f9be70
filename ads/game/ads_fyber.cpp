#include "ads/game/ads_fyber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "clients/offer_wall/offer_wall_events.h"
#include "clients/offer_wall/offer_wall_network.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"

using offer_wall::AdFormat;

namespace {

constexpr const char* kSection = "ads_fyber";

bool IsDigits(const std::string& text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsLowerHex(const std::string& text, std::size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

/// Diamonds for a delta of coins: truncated toward zero, never negative.
int Payout(double delta) {
  if (!(delta > 0.0)) return 0;  // negative and NaN too
  return static_cast<int>(std::min(std::trunc(delta), static_cast<double>(std::numeric_limits<int>::max())));
}

double Now() { return engine::Time::unscaledTimeAsDouble(); }

}  // namespace

// ---- lifecycle ------------------------------------------------------------------

void AdsFyber::Init(engine::Action<bool> rewardVideoAvailableCallback,
                    engine::Action<bool> offerWallAvailableCallback) {
  const std::string appId = engine::AppSettings::GetString(kSection, "app_id", "");
  if (appId.empty()) return;
  // Equal registrations are not doubled: each AdsManager instance registers its own pair once.
  RewardVideoAvailableCallback.Remove(rewardVideoAvailableCallback);
  RewardVideoAvailableCallback.Add(std::move(rewardVideoAvailableCallback));
  OfferWallAvailableCallback.Remove(offerWallAvailableCallback);
  OfferWallAvailableCallback.Add(std::move(offerWallAvailableCallback));
  if (!started_) {
    const std::string token = engine::AppSettings::GetString(kSection, "security_token", "");
    if (!IsDigits(appId, 6) || !IsLowerHex(token, 32)) {
      // Neither value is logged: the token is a secret.
      engine::Log::Warning("Offer wall not started: ads_fyber.app_id or ads_fyber.security_token is malformed");
      return;
    }
    started_ = true;
    offer_wall::Network::Start(appId, token);
  }
  // The loop ends with the instance it runs on; a new instance gets a new one.
  if (AutoRequestAds && !loop_.IsRunning()) {
    loop_ = AdsManager::I().StartCoroutine(RewardedVideoLoop(), "RewardedVideoLoop");
  }
  if (!interstitialLoop_.IsRunning()) {
    interstitialLoop_ = AdsManager::I().StartCoroutine(InterstitialLoop(), "InterstitialLoop");
  }
}

void AdsFyber::Unregister(const engine::Action<bool>& rewardVideoAvailableCallback,
                          const engine::Action<bool>& offerWallAvailableCallback) {
  RewardVideoAvailableCallback.Remove(rewardVideoAvailableCallback);
  OfferWallAvailableCallback.Remove(offerWallAvailableCallback);
}

void AdsFyber::Subscribe() {
  if (subscribers_++ > 0) return;
  using offer_wall::Events;
  Events::AdAvailable.Add(engine::Action<offer_wall::Ad>::Bind(this, &AdsFyber::OnAdAvailable));
  Events::AdNotAvailable.Add(engine::Action<AdFormat>::Bind(this, &AdsFyber::OnAdNotAvailable));
  Events::RequestFail.Add(engine::Action<offer_wall::RequestError>::Bind(this, &AdsFyber::OnRequestFail));
  Events::NativeError.Add(engine::Action<std::string>::Bind(this, &AdsFyber::OnNativeError));
  Events::AdStarted.Add(engine::Action<offer_wall::Ad>::Bind(this, &AdsFyber::OnAdStarted));
  Events::AdFinished.Add(engine::Action<offer_wall::AdResult>::Bind(this, &AdsFyber::OnAdFinished));
  Events::VirtualCurrencySuccess.Add(
      engine::Action<offer_wall::VirtualCurrencyResponse>::Bind(this, &AdsFyber::OnCurrencyResponse));
  Events::VirtualCurrencyError.Add(
      engine::Action<offer_wall::VirtualCurrencyErrorResponse>::Bind(this, &AdsFyber::OnCurrencyErrorResponse));
}

void AdsFyber::Unsubscribe() {
  if (subscribers_ == 0 || --subscribers_ > 0) return;
  using offer_wall::Events;
  Events::AdAvailable.Remove(engine::Action<offer_wall::Ad>::Bind(this, &AdsFyber::OnAdAvailable));
  Events::AdNotAvailable.Remove(engine::Action<AdFormat>::Bind(this, &AdsFyber::OnAdNotAvailable));
  Events::RequestFail.Remove(engine::Action<offer_wall::RequestError>::Bind(this, &AdsFyber::OnRequestFail));
  Events::NativeError.Remove(engine::Action<std::string>::Bind(this, &AdsFyber::OnNativeError));
  Events::AdStarted.Remove(engine::Action<offer_wall::Ad>::Bind(this, &AdsFyber::OnAdStarted));
  Events::AdFinished.Remove(engine::Action<offer_wall::AdResult>::Bind(this, &AdsFyber::OnAdFinished));
  Events::VirtualCurrencySuccess.Remove(
      engine::Action<offer_wall::VirtualCurrencyResponse>::Bind(this, &AdsFyber::OnCurrencyResponse));
  Events::VirtualCurrencyError.Remove(
      engine::Action<offer_wall::VirtualCurrencyErrorResponse>::Bind(this, &AdsFyber::OnCurrencyErrorResponse));
}

void AdsFyber::Reset() {
  while (subscribers_ > 0) Unsubscribe();
  *this = AdsFyber();
}

// ---- the offer wall ------------------------------------------------------------------

bool AdsFyber::ShowOfferWall(engine::Action<int> callback) {
  if (!mOfferWall) {
    RequestOfferWall();
    return false;
  }
  const offer_wall::Ad wall = std::exchange(mOfferWall, offer_wall::Ad{});
  OnOfferWallEnd = std::move(callback);
  wall.Start();
  return true;
}

// ---- requests ----------------------------------------------------------------------------

bool AdsFyber::IsConnected() { return engine::WebClient::Reachability() != engine::NetworkReachability::NotReachable; }

bool AdsFyber::IsRequesting() {
  if (!mOnRequestAds) return false;
  const double timeout = engine::AppSettings::GetInt(kSection, "request_timeout_seconds", 60);
  if (Now() - requestStartedAt_ < timeout) return true;
  // An answer that never came must not stop every later request.
  engine::Log::Warning("Offer wall request unanswered after " + std::to_string(static_cast<int>(timeout)) +
                       " s; no longer waiting for it");
  mOnRequestAds = false;
  return false;
}

void AdsFyber::MarkRequesting() {
  mOnRequestAds = true;
  requestStartedAt_ = Now();
}

void AdsFyber::RequestRewardedVideo() {
  if (!IsConnected() || IsRequesting() || mVideoAd) return;
  MarkRequesting();
  offer_wall::RewardedVideoRequester::Create().Request();
}

void AdsFyber::RequestOfferWall() {
  if (!IsConnected() || IsRequesting() || mOfferWall) return;
  MarkRequesting();
  offer_wall::OfferWallRequester::Create().CloseOnRedirect(true).Request();
}

void AdsFyber::RequestVirtualCurrency() { offer_wall::VirtualCurrencyRequester::Create().Request(); }

engine::Routine AdsFyber::RewardedVideoLoop() {
  co_await engine::WaitForSecondsRealtime(10.0f);
  for (;;) {
    if (IsConnected() && !IsRequesting() && !mVideoAd) {
      RequestRewardedVideo();
      co_await engine::WaitForSecondsRealtime(10.0f);
    } else {
      co_await engine::WaitForSecondsRealtime(25.0f);
    }
  }
}

engine::Routine AdsFyber::OfferWallLoop() {
  co_await engine::WaitForSecondsRealtime(10.0f);
  for (;;) {
    if (IsConnected() && !IsRequesting() && !mOfferWall) {
      RequestOfferWall();
      co_await engine::WaitForSecondsRealtime(10.0f);
    } else {
      co_await engine::WaitForSecondsRealtime(25.0f);
    }
  }
}

engine::Routine AdsFyber::InterstitialLoop() {
  co_await engine::WaitForSecondsRealtime(10.0f);
  for (;;) {
    const bool idle = !IsConnected() || IsRequesting() || mInterstitial;
    co_await engine::WaitForSecondsRealtime(idle ? 45.0f : 20.0f);
  }
}

// ---- the network's callbacks --------------------------------------------------------------

offer_wall::Ad* AdsFyber::Slot(AdFormat format) {
  switch (format) {
    case AdFormat::OFFER_WALL:
      return &mOfferWall;
    case AdFormat::REWARDED_VIDEO:
      return &mVideoAd;
    case AdFormat::INTERSTITIAL:
      return &mInterstitial;
    default:
      return nullptr;
  }
}

void AdsFyber::SlotChanged() {
  mOnRequestAds = false;
  RewardVideoAvailableCallback.Invoke(static_cast<bool>(mVideoAd));
  OfferWallAvailableCallback.Invoke(static_cast<bool>(mOfferWall));
}

void AdsFyber::OnAdAvailable(const offer_wall::Ad& ad) {
  if (offer_wall::Ad* slot = Slot(ad.Format())) *slot = ad;
  SlotChanged();
}

void AdsFyber::OnAdNotAvailable(AdFormat format) {
  if (offer_wall::Ad* slot = Slot(format)) *slot = offer_wall::Ad{};
  SlotChanged();
}

void AdsFyber::OnRequestFail(offer_wall::RequestError /*error*/) { mOnRequestAds = false; }

void AdsFyber::OnNativeError(const std::string& /*message*/) {}

void AdsFyber::OnAdStarted(const offer_wall::Ad& ad) {
  // A held ad is shown once.
  if (offer_wall::Ad* slot = Slot(ad.Format()); slot && *slot == ad) *slot = offer_wall::Ad{};
}

void AdsFyber::OnAdFinished(const offer_wall::AdResult& result) {
  if (result.Status != offer_wall::AdStatus::OK) return;
  switch (result.Format) {
    case AdFormat::OFFER_WALL:
      RequestVirtualCurrency();
      break;
    case AdFormat::REWARDED_VIDEO: {
      const bool finished = result.Message == "CLOSE_FINISHED";
      if (OnAdsVideoEnd) {
        auto receiver = std::exchange(OnAdsVideoEnd, nullptr);
        receiver(finished ? AdsManager::AdsVideoEndError::None : AdsManager::AdsVideoEndError::UserCancel);
      }
      RequestRewardedVideo();
      break;
    }
    default:
      break;
  }
}

void AdsFyber::OnCurrencyResponse(const offer_wall::VirtualCurrencyResponse& response) {
  if (response.LatestTransactionId == engine::PlayerPrefs::GetString(OFFER_WALL_LAST_TRANSACTION_ID, "")) return;
  engine::PlayerPrefs::SetString(OFFER_WALL_LAST_TRANSACTION_ID, response.LatestTransactionId);
  if (OnOfferWallEnd) {
    auto receiver = std::exchange(OnOfferWallEnd, nullptr);
    receiver(Payout(response.DeltaOfCoins));
  }
}

void AdsFyber::OnCurrencyErrorResponse(const offer_wall::VirtualCurrencyErrorResponse& /*error*/) {
  // Nothing was earned that we know of: the receiver waits for the next good answer.
  engine::Log::Warning("Offer wall currency check failed; nothing paid");
}
