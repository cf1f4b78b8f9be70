#include "clients/vungle/vungle_client.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "clients/common/ad_flow.h"
#include "clients/common/banner_strip.h"
#include "clients/common/client_hub.h"

namespace {

struct Network {
  bool initialized = false;
  bool logEnabled = true;
  std::set<std::string> available;
  std::set<std::string> loading;
  std::map<std::string, engine::Ref<clients::BannerStrip>> flexViews;  // banner placements playing
  Vungle::PlayOptions lastOptions;
};

Network& State() { return clients::ClientHub::State<Network>(); }
clients::NetworkScript& Script() { return clients::NetworkScript::For(Vungle::kNetwork); }

bool Listed(const char* key, const std::string& placement) {
  const auto& list = Script().settings().value(key, nlohmann::json::array());
  return list.is_array() && std::any_of(list.begin(), list.end(),
                                        [&](const nlohmann::json& p) { return p.is_string() && p == placement; });
}

void Log(const std::string& message) {
  if (State().logEnabled) clients::ClientHub::Post(0, [message] { Vungle::onLogEvent(message); });
}

void Finish(const std::string& placement, AdFinishedEventArgs args) {
  Vungle::onAdFinishedEvent(placement, args);
  // The auto-cached placement is fetched again by the network itself.
  if (placement == Script().Text("auto_cached_placement", "")) Vungle::loadAd(placement);
}

}  // namespace

void Vungle::init(const std::string& appId) {
  if (appId.empty()) {
    Log("Vungle init failed: no app id");
    return;
  }
  const double delay = Script().Number("load_seconds", 0.5);
  clients::ClientHub::Post(delay, [] {
    State().initialized = true;
    onInitializeEvent();
    const std::string cached = Script().Text("auto_cached_placement", "");
    if (!cached.empty()) loadAd(cached);
  });
}

void Vungle::setLogEnable(bool enable) { State().logEnabled = enable; }

void Vungle::loadAd(const std::string& placementId) {
  Network& network = State();
  if (!network.initialized) {
    Log("loadAd refused: Vungle SDK is not initialized");
    return;
  }
  if (network.available.contains(placementId) || network.loading.contains(placementId)) return;
  network.loading.insert(placementId);
  clients::AnswerLoad(
      Script(),
      [placementId](const clients::LoadOutcome& outcome) {
        State().loading.erase(placementId);
        if (outcome.filled) {
          State().available.insert(placementId);
        } else {
          Log("Failed to load placement " + placementId + ": " + outcome.message);
        }
        adPlayableEvent(placementId, outcome.filled);
      },
      [placementId] { State().loading.erase(placementId); });
}

bool Vungle::isAdvertAvailable(const std::string& placementId) { return State().available.contains(placementId); }

void Vungle::playAd(const std::string& placementId) { playAd({}, placementId); }

void Vungle::playAd(const PlayOptions& options, const std::string& placementId) {
  Network& network = State();
  network.lastOptions = options;
  if (!network.initialized || !network.available.contains(placementId)) {
    Log("playAd refused: placement " + placementId + " is not playable");
    return;
  }
  network.available.erase(placementId);
  if (Listed("banner_placements", placementId)) {
    clients::ClientHub::Post(0, [placementId] { onAdStartedEvent(placementId); });
    auto strip = clients::BannerStrip::Create("Vungle", "Vungle", false, nullptr);
    strip->Show();
    network.flexViews[placementId] = strip;
    return;
  }
  clients::PlayReports reports;
  reports.opened = [placementId] { onAdStartedEvent(placementId); };
  reports.ended = [placementId](const clients::OverlayEnd& end) { Finish(placementId, {end.clicked, end.completed}); };
  reports.failed = [placementId](const std::string& message) {
    Log("Ad playback failed for " + placementId + ": " + message);
    Finish(placementId, {false, false});  // finished without having started
  };
  clients::PlayAd(Script(), {"Vungle", "Vungle", Listed("rewarded_placements", placementId), 0}, std::move(reports));
}

void Vungle::closeFlexViewAd(const std::string& placementId) {
  Network& network = State();
  const auto found = network.flexViews.find(placementId);
  if (found == network.flexViews.end()) return;
  clients::BannerStrip::Destroy(found->second);
  network.flexViews.erase(found);
  clients::ClientHub::Post(0, [placementId] { Finish(placementId, {false, true}); });
}

const Vungle::PlayOptions& Vungle::lastPlayOptions() { return State().lastOptions; }
