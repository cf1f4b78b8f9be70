#include "clients/plexa/plexa_ads_client.h"

#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "clients/common/ad_flow.h"
#include "clients/common/banner_strip.h"
#include "clients/common/client_hub.h"

namespace plexa {
namespace {

struct Network {
  bool initialized = false;
  bool testMode = false;
  std::vector<IPlexaAdsListener*> listeners;
  std::set<std::string> ready;
  std::set<std::string> loading;
  BannerPosition position = BannerPosition::BOTTOM_CENTER;
  engine::Ref<clients::BannerStrip> banner;
  std::string bannerPlacement;
};

Network& State() { return clients::ClientHub::State<Network>(); }
clients::NetworkScript& Script() { return clients::NetworkScript::For(kNetwork); }

std::vector<std::string> List(const char* key) {
  std::vector<std::string> out;
  const auto& list = Script().settings().value(key, nlohmann::json::array());
  if (!list.is_array()) return out;
  for (const auto& item : list) {
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

bool Listed(const char* key, const std::string& placement) {
  const auto list = List(key);
  return std::find(list.begin(), list.end(), placement) != list.end();
}

// Tells every listener, on a later frame; a listener removed meanwhile hears nothing.
template <class F>
void Tell(double delay, F notify) {
  clients::ClientHub::Post(delay, [notify] {
    const auto listeners = State().listeners;
    for (IPlexaAdsListener* listener : listeners) {
      const auto& now = State().listeners;
      if (std::find(now.begin(), now.end(), listener) != now.end()) notify(*listener);
    }
  });
}

void Load(const std::string& placement) {
  Network& network = State();
  if (network.ready.contains(placement) || network.loading.contains(placement)) return;
  network.loading.insert(placement);
  clients::AnswerLoad(
      Script(),
      [placement](const clients::LoadOutcome& outcome) {
        State().loading.erase(placement);
        if (outcome.filled) {
          State().ready.insert(placement);
          Tell(0, [placement](IPlexaAdsListener& l) { l.OnPlexaAdsReady(placement); });
          return;
        }
        Tell(0, [placement, message = outcome.message](IPlexaAdsListener& l) {
          l.OnPlexaAdsDidError("Placement " + placement + " failed to load: " + message);
        });
        clients::ClientHub::Post(Script().Number("retry_seconds", 5.0), [placement] { Load(placement); });
      },
      [placement] {
        // Lost on the network's side: it tries again after its wait, telling no one.
        State().loading.erase(placement);
        clients::ClientHub::Post(Script().Number("retry_seconds", 5.0), [placement] { Load(placement); });
      });
}

}  // namespace

void PlexaAds::AddListener(IPlexaAdsListener* listener) {
  auto& listeners = State().listeners;
  if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
    listeners.push_back(listener);
  }
}

void PlexaAds::RemoveListener(IPlexaAdsListener* listener) { std::erase(State().listeners, listener); }

void PlexaAds::Initialize(const std::string& gameId, bool testMode) {
  Network& network = State();
  if (gameId.empty() || network.initialized) return;
  network.initialized = true;
  network.testMode = testMode;
  for (const auto& placement : List("placements")) Load(placement);
}

bool PlexaAds::IsInitialized() { return State().initialized; }
bool PlexaAds::IsReady(const std::string& placementId) { return State().ready.contains(placementId); }

void PlexaAds::Show(const std::string& placementId) {
  Network& network = State();
  if (!network.ready.contains(placementId)) {
    Tell(0, [placementId](IPlexaAdsListener& l) {
      l.OnPlexaAdsDidError("Placement " + placementId + " is not ready");
      l.OnPlexaAdsDidFinish(placementId, ShowResult::Failed);
    });
    return;
  }
  network.ready.erase(placementId);
  Tell(0, [placementId](IPlexaAdsListener& l) { l.OnPlexaAdsDidStart(placementId); });
  clients::PlayReports reports;
  reports.ended = [placementId](const clients::OverlayEnd& end) {
    const ShowResult result = end.completed ? ShowResult::Finished : ShowResult::Skipped;
    Tell(0, [placementId, result](IPlexaAdsListener& l) { l.OnPlexaAdsDidFinish(placementId, result); });
    Load(placementId);  // the library keeps its placements loaded
  };
  reports.failed = [placementId](const std::string& message) {
    Tell(0, [placementId, message](IPlexaAdsListener& l) {
      l.OnPlexaAdsDidError(message);
      l.OnPlexaAdsDidFinish(placementId, ShowResult::Failed);
    });
    Load(placementId);
  };
  reports.lost = [placementId] { Load(placementId); };
  const std::string title = network.testMode ? "Plexa Ads (test mode)" : "Plexa Ads";
  clients::PlayAd(Script(), {"Plexa", title, Listed("rewarded_placements", placementId), 0}, std::move(reports));
}

void Banner::SetPosition(BannerPosition position) { State().position = position; }
BannerPosition Banner::position() { return State().position; }

void Banner::Show(const std::string& placementId) {
  Network& network = State();
  if (!network.ready.contains(placementId)) return;
  if (!network.banner || network.bannerPlacement != placementId) {
    clients::BannerStrip::Destroy(network.banner);
    const bool top = static_cast<int>(network.position) <= static_cast<int>(BannerPosition::TOP_RIGHT);
    network.banner = clients::BannerStrip::Create("Plexa", "Plexa Ads", top, nullptr);
    network.bannerPlacement = placementId;
  }
  network.banner->Show();
}

void Banner::Hide(bool destroy) {
  Network& network = State();
  if (!network.banner) return;
  if (destroy) {
    clients::BannerStrip::Destroy(network.banner);
    network.banner.reset();
    return;
  }
  network.banner->Hide();
}

bool Banner::visible() { return State().banner && State().banner->visible(); }

}  // namespace plexa
