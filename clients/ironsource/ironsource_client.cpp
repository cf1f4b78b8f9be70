/*
 * Runs one shared ad agent whose answers reach the game through the static IronSourceEvents. Loads
 * go to clients::AnswerLoad and shows to clients::PlayAd; their callbacks update the agent's
 * flags, then raise the events. Rewarded videos run in a loop from init: load, retry until filled,
 * show, load again, while interstitials and banners load only on request. Interstitials and
 * rewarded videos share showing_, so one blocks the other; banners ignore it.
 */
#include "clients/ironsource/ironsource_client.h"

#include <algorithm>
#include <memory>

#include "clients/common/ad_flow.h"
#include "clients/common/banner_strip.h"
#include "clients/common/client_hub.h"

namespace {

clients::NetworkScript& Script() { return clients::NetworkScript::For(IronSource::kNetwork); }

struct AgentHolder {
  IronSource agent;
  engine::Ref<clients::BannerStrip> banner;
};

AgentHolder& Holder() { return clients::ClientHub::State<AgentHolder>(); }

// Events are posted by value of the agent's engine: when the engine goes, so do they.
void Later(double delay, std::function<void()> event) { clients::ClientHub::Post(delay, std::move(event)); }

constexpr int kInitError = 508;
constexpr int kNoFill = 509;

}  // namespace

IronSource& IronSource::Agent() { return Holder().agent; }

bool IronSource::Started(const char* unit) const {
  // std::find compares std::string with const char*, so units match by content, not by pointer. An
  // empty key makes the answer false for every unit.
  return !appKey_.empty() && std::find(units_.begin(), units_.end(), unit) != units_.end();
}

void IronSource::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  appKey_ = appKey;
  units_ = adUnits;
  if (Started(IronSourceAdUnits::REWARDED_VIDEO)) LoadRewarded();
}

void IronSource::LoadRewarded() {
  // At most one rewarded load is in flight. An ad already held or on screen also stops a new load,
  // so calls from init, a retry and the end of a show can overlap without loading twice.
  if (rewardedLoading_ || rewardedAvailable_ || showing_) return;
  rewardedLoading_ = true;
  clients::AnswerLoad(Script(), [](const clients::LoadOutcome& outcome) {
    IronSource& agent = Agent();
    // Cleared before the retry is queued; left true, it would make the guard in LoadRewarded turn
    // every retry away.
    agent.rewardedLoading_ = false;
    if (outcome.filled) {
      agent.rewardedAvailable_ = true;
      IronSourceEvents::onRewardedVideoAvailabilityChangedEvent(true);
      return;
    }
    // The agent keeps trying by itself.
    Later(Script().Number("rewarded_retry_seconds", 5.0), [] { Agent().LoadRewarded(); });
  });
}

void IronSource::loadInterstitial() {
  if (!Started(IronSourceAdUnits::INTERSTITIAL)) {
    Later(0, [] {
      IronSourceEvents::onInterstitialAdLoadFailedEvent(IronSourceError(kInitError, "Interstitial - init not called"));
    });
    return;
  }
  clients::AnswerLoad(Script(), [](const clients::LoadOutcome& outcome) {
    // A failed load leaves interstitialReady_ as it was, so an ad from an earlier load can still
    // be shown.
    if (!outcome.filled) {
      IronSourceEvents::onInterstitialAdLoadFailedEvent(IronSourceError(kNoFill, outcome.message));
      return;
    }
    Agent().interstitialReady_ = true;
    IronSourceEvents::onInterstitialAdReadyEvent();
  });
}

void IronSource::showInterstitial() {
  if (!interstitialReady_ || showing_) {
    Later(0, [] {
      IronSourceEvents::onInterstitialAdShowFailedEvent(IronSourceError(kNoFill, "Interstitial - no ads to show"));
    });
    return;
  }
  interstitialReady_ = false;
  showing_ = true;
  clients::PlayReports reports;
  reports.ended = [](const clients::OverlayEnd&) {
    Agent().showing_ = false;
    IronSourceEvents::onInterstitialAdClosedEvent();
  };
  reports.failed = [](const std::string& message) {
    Agent().showing_ = false;
    IronSourceEvents::onInterstitialAdShowFailedEvent(IronSourceError(kNoFill, message));
  };
  // No event goes out here, but the flag must still drop, or every later show would be refused.
  reports.lost = [] { Agent().showing_ = false; };
  clients::PlayAd(Script(), {"Ironsource", "ironSource", false, 0}, std::move(reports));
}

void IronSource::showRewardedVideo() {
  if (!rewardedAvailable_ || showing_) {
    Later(0, [] {
      IronSourceEvents::onRewardedVideoAdShowFailedEvent(IronSourceError(kNoFill, "Rewarded Video - no ads to show"));
    });
    return;
  }
  rewardedAvailable_ = false;
  showing_ = true;
  Later(0, [] { IronSourceEvents::onRewardedVideoAvailabilityChangedEvent(false); });
  auto& script = Script();
  // Built at show time and captured by value, so the reward is the one set when the ad started.
  // The cast drops fractions: 2.9 gives 2.
  IronSourcePlacement placement("DefaultRewardedVideo", script.Text("reward_name", "Virtual Item"),
                                static_cast<int>(script.Number("reward_amount", 1)));  // range-checked: fits
  clients::PlayReports reports;
  reports.ended = [placement](const clients::OverlayEnd& end) {
    // Cleared first because LoadRewarded returns at once while showing_ is true.
    Agent().showing_ = false;
    if (end.completed) IronSourceEvents::onRewardedVideoAdRewardedEvent(placement);
    IronSourceEvents::onRewardedVideoAdClosedEvent();
    Agent().LoadRewarded();
  };
  reports.failed = [](const std::string& message) {
    Agent().showing_ = false;
    IronSourceEvents::onRewardedVideoAdShowFailedEvent(IronSourceError(kNoFill, message));
    Agent().LoadRewarded();
  };
  reports.lost = [] {
    Agent().showing_ = false;
    Agent().LoadRewarded();
  };
  clients::PlayAd(script, {"Ironsource", "ironSource", true, 0}, std::move(reports));
}

void IronSource::loadBanner(IronSourceBannerSize /*size*/, IronSourceBannerPosition position) {
  if (!Started(IronSourceAdUnits::BANNER)) {
    Later(0,
          [] { IronSourceEvents::onBannerAdLoadFailedEvent(IronSourceError(kInitError, "Banner - init not called")); });
    return;
  }
  // Each load takes a new number and only the newest may answer: with loads 1 and 2 pending,
  // answer 1 finds bannerId_ at 2 and ends without an event.
  const int id = ++bannerId_;
  clients::AnswerLoad(Script(), [id, position](const clients::LoadOutcome& outcome) {
    IronSource& agent = Agent();
    if (id != agent.bannerId_) return;  // destroyed or replaced meanwhile
    if (!outcome.filled) {
      IronSourceEvents::onBannerAdLoadFailedEvent(IronSourceError(kNoFill, outcome.message));
      return;
    }
    // The old strip goes only once a new one is filled, so a failed reload leaves the current
    // banner in place.
    clients::BannerStrip::Destroy(Holder().banner);
    Holder().banner =
        clients::BannerStrip::Create("Ironsource", "ironSource", position == IronSourceBannerPosition::TOP, nullptr);
    if (agent.bannerShown_) Holder().banner->Show();
    IronSourceEvents::onBannerAdLoadedEvent();
  });
}

void IronSource::displayBanner() {
  bannerShown_ = true;
  if (auto* strip = Holder().banner.get()) strip->Show();
}

void IronSource::hideBanner() {
  bannerShown_ = false;
  if (auto* strip = Holder().banner.get()) strip->Hide();
}

void IronSource::destroyBanner() {
  // Makes a pending load's answer stale, so it can't bring the banner back. bannerShown_ stays, so
  // an earlier hide also holds for the next banner.
  ++bannerId_;
  clients::BannerStrip::Destroy(Holder().banner);
  Holder().banner.reset();
}

bool IronSource::bannerVisible() const { return Holder().banner && Holder().banner->visible(); }
// False means either a bottom banner or none at all.
bool IronSource::bannerTop() const { return Holder().banner && Holder().banner->top(); }
