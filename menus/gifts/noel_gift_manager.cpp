/*
 * Keeps the moment the seasonal gift opens as text in the save block and measures the time left
 * against UTC now. SetData fills in a missing moment while loading, and Init then saves it.
 * Whether the gift was taken is not stored here but read from the fighter's unlock state.
 */
#include "menus/gifts/noel_gift_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/save_game_manager.h"
#include "foundation/time/date_time_format.h"
#include "foundation/time/date_time_helper.h"

namespace fighter {
namespace {

DateTime UtcNow() { return DateTimeHelper::GetTimeNow().ToUniversalTime(); }

}  // namespace

// A first load at 09:30 UTC gives 09:30 UTC on the next day.
std::string NoelGiftManager::ClaimMomentFromNow() { return FormatIso8601(UtcNow().AddDays(kWaitDays)); }

void NoelGiftManager::Init() { DEdoverozu::SaveGameManager::I().Save(true, true); }

bool NoelGiftManager::IsClaimedGift() const { return DataManager::I().IsUnlockCharacter(sNoelGiftFighter); }

// Not const, because unreadable text is replaced here, which puts the result back to about 86400
// seconds.
double NoelGiftManager::GetRemainTime() {
  auto moment = ParseIso8601(mSaveData.ClaimedDay);
  if (!moment) {
    mSaveData.ClaimedDay = ClaimMomentFromNow();  // stored with the next save
    moment = ParseIso8601(mSaveData.ClaimedDay);
  }
  // Should even the fresh text fail to parse, 0.0 counts as the moment having come.
  return moment ? moment->ToUniversalTime().SecondsSince(UtcNow()) : 0.0;
}

nlohmann::ordered_json NoelGiftManager::GetData() const {
  nlohmann::ordered_json data;
  data["ClaimedDay"] = mSaveData.ClaimedDay;
  return data;
}

void NoelGiftManager::SetData(const std::string& data) {
  mSaveData = SaveData{};
  if (!data.empty()) {
    const auto json = nlohmann::json::parse(data);  // throws on a damaged block: the loader logs it
    if (const auto it = json.find("ClaimedDay"); it != json.end() && it->is_string()) {
      mSaveData.ClaimedDay = it->get<std::string>();
    }
  }
  // Covers an empty block as well as one without a ClaimedDay string. A parse that throws skips
  // this, leaving the moment empty until GetRemainTime sets it.
  if (mSaveData.ClaimedDay.empty()) {
    mSaveData.ClaimedDay = ClaimMomentFromNow();
    engine::Log::Info("[NoelGift] the gift can be claimed from " + mSaveData.ClaimedDay);
  }
}

void NoelGiftManager::RegisterSaveData() {
  DEdoverozu::SaveGameManager::I().RegisterMandatoryData(std::string(kBlockName), this);
}

}  // namespace fighter
