/*
 * Answers ad requests for a banner, an interstitial and a rewarded video from the network's
 * script, without a real network. Each LoadAd goes through FanAd::StartLoad, which asks the script
 * for an outcome and sets loaded_, and Show refuses an ad whose load has not filled. The
 * full-screen kinds then draw a show outcome, spend the load and open an overlay whose end comes
 * back as a posted event. The initialised flag and the test devices are kept per engine, so
 * Initialize has to run before a load in every new engine.
 */
#include "clients/audience_network/audience_network_client.h"

#include "clients/common/ad_flow.h"

namespace fan {
namespace {

// Reached through ClientHub::State, so a new engine begins uninitialised and with no test devices.
struct LibraryState {
  bool initialized = false;
  std::vector<std::string> testDevices;
};

LibraryState& Library() { return clients::ClientHub::State<LibraryState>(); }
clients::NetworkScript& Script() { return clients::NetworkScript::For(kNetwork); }

}  // namespace

void AudienceNetworkAds::Initialize() { Library().initialized = true; }
bool AudienceNetworkAds::IsInitialized() { return Library().initialized; }
void AdSettings::AddTestDevice(const std::string& deviceId) { Library().testDevices.push_back(deviceId); }
const std::vector<std::string>& AdSettings::TestDevices() { return Library().testDevices; }

// Setting the flag is enough to silence queued events, because they test it when they run, not
// when they are posted. Nothing clears it again, so a disposed ad stays invalid.
void FanAd::Dispose() { disposed_ = true; }

// Dropping loaded_ first makes an earlier filled ad invalid while the new load is pending; after a
// silent load it stays so. The ad must be owned by a shared_ptr, otherwise the weak pointers taken
// here are empty and no event arrives.
void FanAd::StartLoad(std::function<void(const clients::LoadOutcome&)> done) {
  loaded_ = false;
  std::string refusal;
  if (!AudienceNetworkAds::IsInitialized()) refusal = "Audience Network SDK is not initialized";
  if (refusal.empty() && placementId_.empty()) refusal = "Invalid placement id";
  if (!refusal.empty()) {
    // A refusal takes the queue too, so the failure handler never runs inside LoadAd. It draws
    // nothing from the script: a scripted load stays queued for the next accepted request.
    Deliver<FanAd>(0, [done = std::move(done), refusal](FanAd&) { done({false, refusal, 0}); });
    return;
  }
  std::weak_ptr<FanAd> weak = weak_from_this();
  clients::AnswerLoad(Script(), [weak, done = std::move(done)](const clients::LoadOutcome& outcome) {
    // `done` holds the caller's raw this; the locked pointer proves the ad still exists and keeps
    // it alive while the handlers run.
    auto self = weak.lock();
    if (!self || self->disposed_ || !self->host_) return;
    // Set before `done`, so a did-load handler can call Show straight away.
    self->loaded_ = outcome.filled;
    done(outcome);
  });
}

// ---- banner ---------------------------------------------------------------------------

AdView::~AdView() { clients::BannerStrip::Destroy(strip_); }

void AdView::LoadAd() {
  StartLoad([this](const clients::LoadOutcome& outcome) {
    if (!outcome.filled) {
      if (AdViewDidFailWithError) AdViewDidFailWithError(outcome.message);
      return;
    }
    if (AdViewDidLoad) AdViewDidLoad();
  });
}

// Leaves loaded_ set, so one filled banner can be shown repeatedly. The strip is made by the first
// successful call, which also fixes its edge: TOP goes to the top, other positions to the bottom.
bool AdView::Show(AdPosition position) {
  if (!IsValid()) return false;
  if (!strip_) {
    std::weak_ptr<FanAd> weak = weak_from_this();
    strip_ = clients::BannerStrip::Create("Facebook", "Audience Network", position == AdPosition::TOP, [this, weak] {
      // The strip is an engine object with a life of its own, so a tap checks that the ad exists
      // before using the raw this.
      if (weak.lock())
        Deliver<AdView>(0, [](AdView& view) {
          if (view.AdViewDidClick) view.AdViewDidClick();
        });
    });
    // Posted only when the strip is made, so showing the same strip again reports no second
    // impression.
    Deliver<AdView>(0, [](AdView& view) {
      if (view.AdViewWillLogImpression) view.AdViewWillLogImpression();
    });
  }
  strip_->Show();
  return true;
}

void AdView::Dispose() {
  // The flag goes up first, then the strip is destroyed through its handle, and only then is the
  // handle dropped.
  FanAd::Dispose();
  clients::BannerStrip::Destroy(strip_);
  strip_.reset();
}

// ---- interstitial ----------------------------------------------------------------------

void InterstitialAd::LoadAd() {
  StartLoad([this](const clients::LoadOutcome& outcome) {
    if (!outcome.filled) {
      if (InterstitialAdDidFailWithError) InterstitialAdDidFailWithError(outcome.message);
      return;
    }
    if (InterstitialAdDidLoad) InterstitialAdDidLoad();
  });
}

bool InterstitialAd::Show() {
  // Checked before NextShow, because that call uses up a scripted outcome.
  if (!IsValid() || !host_) return false;
  auto& script = Script();
  // The library answers a show it cannot play with false, in the call.
  clients::ShowOutcome peek = script.NextShow();
  if (peek.end == clients::ShowEnd::FailToShow) return false;
  // Cleared only after the failure check: a show that cannot play leaves the ad valid for another
  // try, any other show spends it.
  loaded_ = false;
  if (peek.end == clients::ShowEnd::Silent) return true;  // lost: nothing on screen, no report ever
  Deliver<InterstitialAd>(0, [](InterstitialAd& ad) {
    if (ad.InterstitialAdWillLogImpression) ad.InterstitialAdWillLogImpression();
  });
  std::weak_ptr<FanAd> weak = weak_from_this();
  // Posted directly, not by Deliver, so it repeats Deliver's three checks. The cast holds because
  // the pointer was taken from this InterstitialAd.
  auto ended = [weak](const clients::OverlayEnd& end) {
    auto self = std::static_pointer_cast<InterstitialAd>(weak.lock());
    if (!self || self->disposed_ || !self->host_) return;
    if (end.clicked && self->InterstitialAdDidClick) self->InterstitialAdDidClick();
    if (self->InterstitialAdDidClose) self->InterstitialAdDidClose();
    // The ad's screen goes after the close report.
    if (self->interstitialAdActivityDestroyed) self->interstitialAdActivityDestroyed();
  };
  clients::AdOverlay::Open({"Facebook", "Audience Network", false, script.Number("ad_seconds", 3.0)}, peek,
                           script.lastShowScripted(), script.AutoClose(), [ended](const clients::OverlayEnd& end) {
                             // The overlay calls back from inside its own End; posting moves the
                             // handlers to a later frame.
                             clients::ClientHub::Post(0, [ended, end] { ended(end); });
                           });
  return true;
}

// ---- rewarded video ---------------------------------------------------------------------

void RewardedVideoAd::LoadAd() {
  StartLoad([this](const clients::LoadOutcome& outcome) {
    if (!outcome.filled) {
      if (RewardedVideoAdDidFailWithError) RewardedVideoAdDidFailWithError(outcome.message);
      return;
    }
    if (RewardedVideoAdDidLoad) RewardedVideoAdDidLoad();
  });
}

bool RewardedVideoAd::Show() {
  if (!IsValid() || !host_) return false;
  auto& script = Script();
  clients::ShowOutcome peek = script.NextShow();
  if (peek.end == clients::ShowEnd::FailToShow) return false;
  loaded_ = false;
  if (peek.end == clients::ShowEnd::Silent) return true;
  Deliver<RewardedVideoAd>(0, [](RewardedVideoAd& ad) {
    if (ad.RewardedVideoAdWillLogImpression) ad.RewardedVideoAdWillLogImpression();
  });
  std::weak_ptr<FanAd> weak = weak_from_this();
  // Reports in a fixed order: click, reward verdict, close, screen gone. With a 5 s video and a
  // scripted CloseEarly after 2 s, `completed` is false, so DidFail runs and then DidClose.
  auto ended = [weak](const clients::OverlayEnd& end) {
    auto self = std::static_pointer_cast<RewardedVideoAd>(weak.lock());
    if (!self || self->disposed_ || !self->host_) return;
    if (end.clicked && self->RewardedVideoAdDidClick) self->RewardedVideoAdDidClick();
    // The server validates the reward of a video watched to the end only.
    if (end.completed) {
      if (self->RewardedVideoAdDidSucceed) self->RewardedVideoAdDidSucceed();
    } else if (self->RewardedVideoAdDidFail) {
      self->RewardedVideoAdDidFail();
    }
    // The reward handler may have disposed the ad, and a disposed ad reports no close.
    if (self->disposed_) return;
    if (self->RewardedVideoAdDidClose) self->RewardedVideoAdDidClose();
    if (self->RewardedVideoAdActivityDestroyed) self->RewardedVideoAdActivityDestroyed();
  };
  clients::AdOverlay::Open({"Facebook", "Audience Network", true, script.Number("video_seconds", 5.0)}, peek,
                           script.lastShowScripted(), script.AutoClose(), [ended](const clients::OverlayEnd& end) {
                             clients::ClientHub::Post(0, [ended, end] { ended(end); });
                           });
  return true;
}

}  // namespace fan
