#pragma once
// The SDK started through the game-side bootstrap on the shipped ad settings
// (all six networks) and the shipped client settings, made fast: 0.1 s loads,
// 1 s interstitials, 2 s videos.

#include <string>

#include "ads/game/mobile_ads_sdk_manager.h"
#include "engine/ui/ui_query.h"
#include "tests/support/ads_adapter_fixture.h"

namespace adstest {

class BootstrapTest : public AdapterTest {
 protected:
  BootstrapTest() {
    nlohmann::json all = engine::AppSettings::All();
    nlohmann::json shipped = ShippedClients();
    for (auto& [network, section] : shipped.items()) {
      section["load_seconds"] = 0.1;
      section["ad_seconds"] = 1.0;
      section["video_seconds"] = 2.0;
      section["auto_close"] = "never";
      section["retry_seconds"] = 1.0;
      section["rewarded_retry_seconds"] = 1.0;
    }
    all["clients"] = shipped;
    UseSettings(all);
  }

  static nlohmann::json ShippedClients() {
    engine::AppSettings::LoadDefault();
    return engine::AppSettings::Section("clients");
  }

  /// The network whose overlay is on screen ("Admob", "Vungle", ...); empty when none.
  static std::string OpenOverlay() {
    for (const char* key : kKeys) {
      if (engine::UiQuery::IsVisible(std::string(key) + "Overlay")) return key;
    }
    return {};
  }

  static constexpr const char* kKeys[] = {"Admob", "Facebook", "AdColony", "Ironsource", "Vungle", "Plexa"};
  static constexpr const char* kNetworks[] = {"admob", "audience_network", "adcolony", "ironsource", "vungle", "plexa"};
};

}  // namespace adstest
