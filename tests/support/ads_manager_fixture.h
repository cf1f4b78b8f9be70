#pragma once
// A headless engine with the ads manager's static state reset around each
// test, and scripted adapters appended the way the adapter factory does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/headless_engine.h"
#include "tests/support/scripted_ads_adapter.h"

namespace adstest {

class AdsManagerTest : public testsupport::HeadlessEngineTest {
 protected:
  AdsManagerTest() { Reset(); }
  ~AdsManagerTest() override {
    Reset();
    LogUtils::SetLoggerGate(nullptr);
  }

  static void Reset() {
    BaseMobileAdsSDKManager::loggerEnabled = false;
    BaseMobileAdsSDKManager::requestTimeout = 0;
    BaseMobileAdsSDKManager::SetConfigFetcher(nullptr);
    engine::Random::ClearQueued();
  }

  /// Starts the SDK without a configuration address (set up at once), logger on.
  static BaseMobileAdsSDKManager& Started() {
    BaseMobileAdsSDKManager::InitSDK(std::nullopt, nullptr, true);
    return BaseMobileAdsSDKManager::Instance();
  }

  /// Appends a scripted adapter to the manager's list; the manager owns it.
  static testsupport::ScriptedAdsAdapter& AddAdapter(AdvertiserType type = AdvertiserType::Admob, int weight = 0) {
    auto adapter = std::make_unique<testsupport::ScriptedAdsAdapter>(type, weight);
    auto& raw = *adapter;
    BaseMobileAdsSDKManager::Instance().AdsManagerList().push_back(std::move(adapter));
    return raw;
  }
};

/// Records what a show request reported.
struct ShowResult {
  int calls = 0;
  std::optional<bool> success;
  int rewardCalls = 0;
  std::optional<bool> rewardSuccess;
  std::string rewardType = "?";
  float amount = -1.0f;

  AdsEventHandler Callback() {
    return [this](bool ok) {
      ++calls;
      success = ok;
    };
  }
  RewardEventHandler Reward() {
    return [this](bool ok, std::string type, float value) {
      ++rewardCalls;
      rewardSuccess = ok;
      rewardType = std::move(type);
      amount = value;
    };
  }
};

/// A show's callbacks as lines in the order they came: "reward true coins 10"
/// (just "reward true" without the prize), then "close true".
struct ShowOrder {
  explicit ShowOrder(bool withPrize = true) : withPrize(withPrize) {}

  bool withPrize;
  std::vector<std::string> lines;

  AdsEventHandler Close() {
    return [this](bool ok) { lines.push_back(std::string("close ") + (ok ? "true" : "false")); };
  }
  RewardEventHandler Reward() {
    return [this](bool ok, const std::string& name, float amount) {
      std::string line = std::string("reward ") + (ok ? "true" : "false");
      if (withPrize) line += " " + name + " " + std::to_string(static_cast<int>(amount));
      lines.push_back(line);
    };
  }
};

}  // namespace adstest
