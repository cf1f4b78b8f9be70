/*
 * Builds new player records and links the two currencies to their checked preferences. A currency
 * setter writes to the store at once, without waiting for the record to be saved.
 */
#include "foundation/save/game_save_data.h"

#include "engine/core/log.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/checked_preferences.h"
#include "foundation/time/date_time_helper.h"

namespace fighter {

GameSaveData::GameSaveData() : lastFreeCasino(DateTimeHelper::GetTimeNow().AddYears(-1)) {}

// Resets only the members listed here, so callers assign a new GameSaveData first. The fighter
// table must be loaded by then.
void GameSaveData::InitData() {
  dayLogin = 0;
  ruma_ = 0;
  diamond_ = 0;
  rewardVideoView = 0;
  lastHeroChoose = 0;
  playedDay = 0;
  lastFreeCasino = DateTimeHelper::GetTimeNow().AddYears(-1);
  unlockCharacter.clear();
  const auto& fighters = ConfigDataManager::configFighter;
  if (!fighters) {
    engine::Log::Error("[DataManager] the fighter table is not loaded; a new player starts with no fighter");
    return;
  }
  for (const auto& record : fighters->records) {
    // Both conditions count: a fighter priced 0 in another currency is not given.
    if (record.price_type == CurrencyType::RUMAE && record.unlock_price == 0) unlockCharacter.push_back(record.name);
  }
}

void GameSaveData::UnlockNewCharacter(std::string name) { unlockCharacter.push_back(std::move(name)); }

int GameSaveData::ruma() const { return CheckedPreferences::GetInt(kRumaKey, 0); }

// The field is only a copy; ruma() does not read it.
void GameSaveData::set_ruma(int value) {
  ruma_ = value;
  CheckedPreferences::SetInt(kRumaKey, value);
}

int GameSaveData::diamond() const { return CheckedPreferences::GetInt(kDiamondKey, 0); }

void GameSaveData::set_diamond(int value) {
  diamond_ = value;
  CheckedPreferences::SetInt(kDiamondKey, value);
}

}  // namespace fighter
