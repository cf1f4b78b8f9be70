/*
 * Plays banners, interstitials and the shared rewarded video, each raising events on its own
 * object. Loads go through one Load template, which refuses a missing id or passes the request to
 * the network's script, then answers through a weak pointer, so an object dropped meanwhile gets
 * no event. A full-screen Show uses up the loaded flag and maps the play reports to opening,
 * reward and closing events. The objects must be owned by a shared_ptr, since weak_from_this is
 * empty otherwise and no answer would reach them.
 */
#include "clients/admob/admob_client.h"

#include <functional>

#include "clients/common/ad_flow.h"
#include "clients/common/client_hub.h"
#include "engine/platform/app_settings.h"

namespace admob {
namespace {

clients::NetworkScript& Script() { return clients::NetworkScript::For(MobileAds::kNetwork); }

// The real library's refusals: no application id, or no ad unit.
std::string Refusal(const std::string& adUnitId) {
  // The application id is checked first, so when both ids are missing this message is the one
  // reported. An empty result lets the load go ahead.
  if (MobileAds::AppId().empty()) return "Missing application ID. Set clients.admob.app_id.";
  if (adUnitId.empty()) return "Invalid ad unit id";
  return {};
}

// Answers a load on the object behind `weak`, if it is still there; `lost` runs when the
// script loses the load (it is never answered).
template <class T, class OnLoad>
void Load(const std::weak_ptr<T>& weak, const std::string& adUnitId, OnLoad onLoad,
          const std::function<void()>& lost = {}) {
  if (auto refusal = Refusal(adUnitId); !refusal.empty()) {
    // Posted rather than called directly, so a refusal reaches the listener after LoadAd has
    // returned, as other answers do.
    clients::ClientHub::Post(0, [weak, refusal, onLoad] {
      // The lock holds the object for the whole callback, even if a listener lets go of the last
      // other reference.
      if (auto self = weak.lock()) onLoad(*self, clients::LoadOutcome{false, refusal, 0});
    });
    return;
  }
  clients::AnswerLoad(
      Script(),
      [weak, onLoad](const clients::LoadOutcome& outcome) {
        if (auto self = weak.lock()) onLoad(*self, outcome);
      },
      lost);
}

}  // namespace

std::string MobileAds::AppId() { return Script().Text("app_id", ""); }

// ---- banner -----------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, int position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

// Destroy touches only the view's own members and needs no weak_from_this, which can no longer be
// locked here.
BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& /*request*/) {
  Load(weak_from_this(), adUnitId_, [](BannerView& view, const clients::LoadOutcome& outcome) {
    // A failed reload leaves an existing strip in place, so the earlier banner stays on screen.
    if (!outcome.filled) {
      view.OnAdFailedToLoad(outcome.message);
      return;
    }
    view.loaded_ = true;
    // Later loads reuse the strip; a new one is made for the first fill or after Destroy.
    if (!view.strip_) {
      // The strip keeps this callback and the view keeps the strip, so a strong pointer here would
      // hold the view alive through its own strip.
      std::weak_ptr<BannerView> weak = view.weak_from_this();
      view.strip_ = clients::BannerStrip::Create("Admob", "AdMob", view.position_ == kTop, [weak] {
        if (!weak.lock()) return;
        clients::ClientHub::Post(0, [weak] {
          if (auto self = weak.lock()) {
            self->OnAdOpening();
            self->OnAdLeavingApplication();
          }
        });
      });
    }
    // Shown before the event, so a listener that calls Hide from OnAdLoaded has the last word.
    if (view.wantShown_) view.strip_->Show();
    view.OnAdLoaded();
  });
}

void BannerView::Show() {
  // Remembered even without a strip, so the latest Show or Hide before the load's answer decides
  // whether the banner appears.
  wantShown_ = true;
  if (strip_) strip_->Show();
}

void BannerView::Hide() {
  wantShown_ = false;
  if (strip_) strip_->Hide();
}

void BannerView::Destroy() {
  clients::BannerStrip::Destroy(strip_);
  strip_.reset();
  loaded_ = false;
}

bool BannerView::visible() const { return strip_ && strip_->visible(); }

// ---- interstitial -------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
  Load(weak_from_this(), adUnitId_, [](InterstitialAd& ad, const clients::LoadOutcome& outcome) {
    // Set before the event, so a listener can call Show straight from OnAdLoaded. A failed load
    // also clears an ad filled earlier.
    ad.loaded_ = outcome.filled;
    if (outcome.filled) {
      ad.OnAdLoaded();
    } else {
      ad.OnAdFailedToLoad(outcome.message);
    }
  });
}

void InterstitialAd::Show() {
  if (!loaded_) return;
  // Cleared before playing: a second Show does nothing until another load fills.
  loaded_ = false;
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  clients::PlayReports reports;
  reports.opened = [weak] {
    if (auto self = weak.lock()) self->OnAdOpening();
  };
  reports.ended = [weak](const clients::OverlayEnd& end) {
    auto self = weak.lock();
    if (!self) return;
    // A click is reported when the ad ends, just before the close.
    if (end.clicked) self->OnAdLeavingApplication();
    self->OnAdClosed();
  };
  // AdMob reports no show failure: an ad that cannot play is dismissed at once.
  reports.failed = [weak](const std::string&) {
    if (auto self = weak.lock()) self->OnAdClosed();
  };
  clients::PlayAd(Script(), {"Admob", "AdMob", false, 0}, std::move(reports));
}

// ---- rewarded video ---------------------------------------------------------------

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  // One per engine: a relaunch starts with a fresh object, as a new process would.
  struct Shared {
    // Held by shared_ptr because LoadAd and Show reach the object through weak_from_this.
    std::shared_ptr<RewardBasedVideoAd> video = std::make_shared<RewardBasedVideoAd>();
  };
  return *clients::ClientHub::State<Shared>().video;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& adUnitId) {
  // A request dropped here raises no event.
  if (loading_ || showing_) return;  // the shared object takes one request at a time
  loading_ = true;
  Load(
      weak_from_this(), adUnitId,
      [](RewardBasedVideoAd& video, const clients::LoadOutcome& outcome) {
        // Cleared before the events, so a listener can call LoadAd again from OnAdFailedToLoad.
        video.loading_ = false;
        video.loaded_ = outcome.filled;
        if (outcome.filled) {
          video.OnAdLoaded();
        } else {
          video.OnAdFailedToLoad(outcome.message);
        }
      },
      [this] { loading_ = false; });  // lost on the network's side: the next request goes out
}

void RewardBasedVideoAd::Show() {
  if (!loaded_ || showing_) return;
  loaded_ = false;
  showing_ = true;
  std::weak_ptr<RewardBasedVideoAd> weak = weak_from_this();
  auto& script = Script();
  // Read when the show starts and copied into the report, so the reward is fixed for this play.
  Reward reward{script.Text("reward_type", "coins"), script.Number("reward_amount", 10)};
  clients::PlayReports reports;
  reports.opened = [weak] {
    if (auto self = weak.lock()) self->OnAdOpening();
  };
  reports.ended = [weak, reward](const clients::OverlayEnd& end) {
    auto self = weak.lock();
    if (!self) return;
    // Cleared first, or a LoadAd made from OnAdClosed would be dropped as still showing. The
    // reward comes before the close, and a video broken off closes without one.
    self->showing_ = false;
    if (end.completed) self->OnAdRewarded(reward);
    self->OnAdClosed();
  };
  reports.failed = [weak](const std::string&) {
    auto self = weak.lock();
    if (!self) return;
    self->showing_ = false;
    self->OnAdClosed();  // closed without opening: AdMob's way of saying it could not play
  };
  // A lost play sends no event, but the flag must still fall, or LoadAd and Show would both return
  // early from then on.
  reports.lost = [this] { showing_ = false; };
  clients::PlayAd(script, {"Admob", "AdMob", true, 0}, std::move(reports));
}

}  // namespace admob
