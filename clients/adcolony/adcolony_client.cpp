/*
 * Answers AdColony calls through static events, with timing and outcomes taken from the network's
 * script. Configure stores the zones in state kept by the ClientHub, and the interstitial and
 * banner requests check their zone against it once their answer arrives. A filled interstitial
 * comes back as an object that the caller hands to ShowAd, which spends it and turns the play
 * reports into opened, reward and closed events.
 */
#include "clients/adcolony/adcolony_client.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "clients/common/ad_flow.h"
#include "clients/common/client_hub.h"
#include "engine/core/time.h"

namespace adcolony {
namespace {

struct Network {
  bool configured = false;
  std::vector<std::string> zones;
};

Network& State() { return clients::ClientHub::State<Network>(); }
clients::NetworkScript& Script() { return clients::NetworkScript::For(kNetwork); }

// False until Configure's delayed answer has run with an app id; after that the zone must match a
// configured id exactly.
bool Configured(const std::string& zone) {
  const auto& zones = State().zones;
  return State().configured && std::find(zones.begin(), zones.end(), zone) != zones.end();
}

// Entries that are not strings are skipped: with ["a", 7] only zone "a" pays a reward. A setting
// that is not a list makes no zone rewarded.
bool IsRewardZone(const std::string& zone) {
  const auto& list = Script().settings().value("reward_zones", nlohmann::json::array());
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& z) { return z.is_string() && z == zone; });
}

}  // namespace

// Age counts in unscaled time, so the game's time scale does not stretch it. With expire_seconds
// 60, an ad filled at 10 s is expired from 70 s on; 0 or less turns the age limit off.
bool InterstitialAd::Expired() const {
  const double maxAge = Script().Number("expire_seconds", 0);
  return spent_ || (maxAge > 0 && engine::Time::unscaledTimeAsDouble() - filledAt_ >= maxAge);
}

AdColonyAdView::~AdColonyAdView() { clients::BannerStrip::Destroy(strip_); }
void AdColonyAdView::ShowAdView() {
  if (strip_) strip_->Show();
}
void AdColonyAdView::HideAdView() {
  if (strip_) strip_->Hide();
}
void AdColonyAdView::DestroyAdView() {
  clients::BannerStrip::Destroy(strip_);
  // With the strip dropped, later Show and Hide calls do nothing and visible() is false.
  strip_.reset();
}

void Ads::Configure(const std::string& appId, const AppOptions* /*options*/, const std::vector<std::string>& zoneIds) {
  const double delay = Script().Number("load_seconds", 0.5);
  clients::ClientHub::Post(delay, [appId, zoneIds] {
    std::vector<Zone> zones;
    // Without an app id the stored configuration stays as it was, and the event carries an empty
    // list.
    if (!appId.empty()) {
      State().configured = true;
      State().zones = zoneIds;
      for (const auto& id : zoneIds) zones.push_back({id});
    }
    OnConfigurationCompleted(zones);
  });
}

void Ads::RequestInterstitialAd(const std::string& zoneId, const AdOptions* /*options*/) {
  clients::AnswerLoad(Script(), [zoneId](const clients::LoadOutcome& outcome) {
    // Checked when the answer arrives, not when the request is made, so a configuration completed
    // in between counts.
    if (!outcome.filled || !Configured(zoneId)) {
      OnRequestInterstitialFailedWithZone(zoneId);
      return;
    }
    OnRequestInterstitial(std::make_shared<InterstitialAd>(zoneId, engine::Time::unscaledTimeAsDouble()));
  });
}

void Ads::RequestAdView(const std::string& zoneId, AdSize /*size*/, AdPosition position, const AdOptions* /*options*/) {
  clients::AnswerLoad(Script(), [zoneId, position](const clients::LoadOutcome& outcome) {
    // Made before the outcome is looked at, because the failure event also hands over a view to
    // tell the zone by.
    auto view = std::make_shared<AdColonyAdView>(zoneId);
    if (!outcome.filled || !Configured(zoneId)) {
      OnAdViewFailedToLoad(view);
      return;
    }
    view->strip_ = clients::BannerStrip::Create("AdColony", "AdColony", position == AdPosition::Top, nullptr);
    view->strip_->Show();  // a banner view shows when it arrives unless hidden
    OnAdViewLoaded(view);
  });
}

void Ads::ShowAd(const std::shared_ptr<InterstitialAd>& ad) {
  if (!ad) return;
  if (ad->Expired()) {
    clients::ClientHub::Post(0, [ad] { OnClosed(ad); });  // nothing to play: it closes at once, unopened
    return;
  }
  ad->spent_ = true;  // an ad plays once: from now on it reads as expired
  const bool rewarded = IsRewardZone(ad->ZoneId);
  auto& script = Script();
  const std::string name = script.Text("reward_name", "coins");
  // The cast drops any fraction: a setting of 12.9 grants 12.
  const int amount = static_cast<int>(script.Number("reward_amount", 10));
  clients::PlayReports reports;
  reports.opened = [ad] { OnOpened(ad); };
  reports.ended = [ad, rewarded, name, amount](const clients::OverlayEnd& end) {
    // Raised for a rewarded zone even when the video was broken off; listeners must check the bool
    // before paying out.
    if (rewarded) OnRewardGranted(ad->ZoneId, end.completed, name, amount);
    OnClosed(ad);
  };
  reports.failed = [ad](const std::string&) { OnClosed(ad); };
  clients::PlayAd(script, {"AdColony", "AdColony", rewarded, 0}, std::move(reports));
}

}  // namespace adcolony
