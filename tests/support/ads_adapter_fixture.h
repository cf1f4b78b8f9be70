#pragma once
// Adapters against their network stand-ins: the ads manager fixture plus
// client settings that answer fast (0.1 s loads) and never close an ad by
// themselves, so each test scripts or taps its way through a show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clients/common/network_script.h"
#include "engine/platform/app_settings.h"
#include "tests/support/ads_manager_fixture.h"

namespace adstest {

class AdapterTest : public AdsManagerTest {
 protected:
  AdapterTest() {
    nlohmann::json all = engine::AppSettings::All();
    all["clients"] = TestClients();
    UseSettings(all);
    BaseMobileAdsSDKManager::loggerEnabled = true;
    LogUtils::SetLoggerGate(&BaseMobileAdsSDKManager::IsEnableLogger);
  }

  static nlohmann::json TestClients() {
    nlohmann::json common = {
        {"load_seconds", 0.1}, {"ad_seconds", 1.0}, {"video_seconds", 2.0}, {"auto_close", "never"}};
    nlohmann::json clients;
    for (const char* network : {"admob", "audience_network", "adcolony", "ironsource", "vungle", "plexa"}) {
      clients[network] = common;
    }
    clients["admob"]["app_id"] = "test-admob-app";
    return clients;
  }

  /// Changes one key of one network's settings, for this engine and every restart of it.
  void SetClient(const std::string& network, const std::string& key, nlohmann::json value) {
    nlohmann::json all = engine::AppSettings::All();
    all["clients"][network][key] = std::move(value);
    UseSettings(all);
  }

  /// The network's standard entry with these ids in slot order, used, at `weight`.
  static AdvertiserSettings Entry(AdvertiserType type, const std::vector<std::string>& ids, int weight = 3) {
    AdvertiserSettings entry = StandardAdvertiserSettings(type);
    for (std::size_t i = 0; i < ids.size(); ++i) entry.Data(static_cast<InfoAdsType>(i), ids[i]);
    entry.useSDK = true;
    entry.weight = weight;
    return entry;
  }

  static clients::NetworkScript& Script(const std::string& network) { return clients::NetworkScript::For(network); }

  /// One ad kind's id left blank or "disable": `slot` 0 banner, 1 interstitial, 2 rewarded,
  /// and the error line naming it.
  struct BlankIdCase {
    int slot;
    std::string id;
    std::string log;
  };
  /// Only the case's kind stays unloaded, and its error line was logged.
  template <class Adapter>
  void ExpectOnlyThatKindOff(Adapter& adapter, const BlankIdCase& c) const {
    const bool loaded[] = {adapter.BannerLoaded(), adapter.InterLoaded(), adapter.RewardLoaded()};
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(loaded[kind], kind != c.slot) << c.slot << " '" << c.id << "'";
    EXPECT_TRUE(Logged("[error] Google: " + c.log)) << c.log;
  }

  /// Enough frames for every 0.1 s load and its follow-ups to answer.
  void Settle() { RunFrames(12); }

  /// A relaunch whose log lines are the only ones Logged and CountLog look at.
  void Fresh() {
    RestartEngine();
    logMark_ = logLines().size();
  }
  /// Lines since the last Fresh() holding `text`.
  [[nodiscard]] int CountLog(const std::string& text) const {
    int count = 0;
    for (std::size_t i = logMark_; i < logLines().size(); ++i) count += logLines()[i].find(text) != std::string::npos;
    return count;
  }
  [[nodiscard]] bool Logged(const std::string& text) const { return CountLog(text) > 0; }

 private:
  std::size_t logMark_ = 0;
};

}  // namespace adstest
