/*
 * Puts process-wide state under the control of a test in the constructor and releases it in the
 * destructor, which gtest runs around each test. The time zone is set before the first local time
 * is made; settings, fighter table, clock and message hook follow. The clock and the hook hold a
 * pointer to the fixture, so they must be cleared before it dies.
 */
#pragma once
// Fixture for the saved-state tests: a headless engine, the checked-value
// secrets set in the settings, a fixed local time zone and clock, a small
// fighter table; everything global is put back afterwards.

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/save_message_presenter.h"
#include "foundation/time/date_time.h"
#include "foundation/time/date_time_helper.h"
#include "tests/support/headless_engine.h"

namespace fighter::savetest {

/// Central European time: +01:00 in winter, +02:00 in summer.
inline constexpr const char* kTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kPrivateKey = "TestKey0123456789abcdefABCDEFxyz";

/// A fighter row for the test tables.
struct FighterRow {
  std::string name;
  CurrencyType type;
  int price;
};

// Rows keep their order, and the fresh-record test sees it in its unlocked list: KAZE, RONIN,
// TALA.
inline std::shared_ptr<ConfigFighter> FighterTable(const std::vector<FighterRow>& rows) {
  auto table = std::make_shared<ConfigFighter>();
  table->primaryKeyName = "name";
  for (const auto& row : rows) {
    ConfigFighterRecord r;
    r.name = row.name;
    r.price_type = row.type;
    r.unlock_price = row.price;
    r.level_data = "lv1";
    table->records.push_back(r);
  }
  return table;
}

/// Local wall-clock time in the test zone.
inline DateTime Local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  // The 0 before the kind is the fraction in ticks of 100 ns; tests that need one use AddTicks.
  return DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

class SaveStateTest : public testsupport::HeadlessEngineTest {
 protected:
  SaveStateTest() {
    // The old value is copied before setenv runs, because the pointer from getenv may not stay
    // valid after it.
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    ::setenv("TZ", kTimeZone, 1);
    ::tzset();
    // Starting from the current settings keeps the other entries; only checked_preferences is
    // replaced.
    nlohmann::json settings = engine::AppSettings::All();
    settings["checked_preferences"] = {{"private_key", kPrivateKey},
                                       {"salts", {"SALT0AAAAAAAA", "SALT1BBBBBBBB", "SALT2CCCCCCCC", "SALT3DDDDDDDD"}}};
    UseSettings(settings);
    ConfigDataManager::configFighter = FighterTable({{"KAZE", CurrencyType::RUMAE, 0},
                                                     {"RONIN", CurrencyType::RUMAE, 0},
                                                     {"BRUTE", CurrencyType::RUMAE, 500},
                                                     {"GEM", CurrencyType::DIAMOND, 0},
                                                     {"WATCHER", CurrencyType::ADS, 3},
                                                     {"TALA", CurrencyType::RUMAE, 0},
                                                     {"SEER", CurrencyType::ADS, 3},
                                                     {"KORVASH", CurrencyType::DIRECT_ADS, 5},
                                                     {"SOON", CurrencyType::COMMING_SOON, 0}});
    SetNow(Local(2024, 3, 10, 9, 30));
    SaveMessagePresenter::Set([this](const std::string& text) { messages.push_back(text); });
  }
  ~SaveStateTest() override {
    // Both hooks capture this, so they are dropped here, while the members they use still exist.
    SaveMessagePresenter::Set(nullptr);
    DateTimeHelper::SetClock(nullptr);
    if (oldTz_) {
      ::setenv("TZ", oldTz_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  void SetNow(DateTime now) {
    now_ = now;
    // The clock reads now_ at each call, so time stands still until the next SetNow.
    DateTimeHelper::SetClock([this] { return now_; });
  }

  std::vector<std::string> messages;

 private:
  // Empty means TZ was not set at all, in which case the destructor unsets it instead of restoring
  // a value.
  std::optional<std::string> oldTz_;
  DateTime now_;
};

}  // namespace fighter::savetest
