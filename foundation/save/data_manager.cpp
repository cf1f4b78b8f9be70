/*
 * Keeps the player's record in memory and stores it as one JSON text in the preferences. Loading
 * ends in one of three ways: the stored record, a first-launch record, or a fresh record after the
 * unusable text was put aside. Most operations then change saveData and write the whole record
 * through SaveGameData. Loading has to come first, because a saving call made earlier would write
 * the default record over the stored text.
 */
#include "foundation/save/data_manager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/game_save_json.h"
#include "foundation/save/json_error_text.h"
#include "foundation/save/saturating_int.h"
#include "foundation/save/save_message_presenter.h"
#include "foundation/time/date_time_helper.h"

namespace fighter {
namespace {

// Texts this short are no save at all.
constexpr size_t kMinSaveLength = 10;

// Slots for save texts that cannot be used: "SAVE_GAME_DATA_DAMAGED", then "..._2" and on.
constexpr int kDamagedSlots = 10;

std::string DamagedSlot(int n) {
  std::string key(DataManager::DAMAGED_SAVE_GAME_DATA);
  return n == 1 ? key : key + "_" + std::to_string(n);
}

// Keeps `text` in the first free slot; a text already kept is not kept twice. The key, or "" when full.
std::string KeepDamagedText(const std::string& text) {
  using engine::PlayerPrefs;
  // Gives nullopt for a slot that is absent or holds something other than text, so such a slot
  // cannot match the text being kept.
  const auto keptText = [](const std::string& key) {
    return PlayerPrefs::KindOf(key) == PlayerPrefs::Kind::String ? std::optional(PlayerPrefs::GetString(key))
                                                                 : std::nullopt;
  };
  // All slots are searched for the same text before a free one is looked for; otherwise a gap in
  // the numbering could receive a second copy.
  for (int n = 1; n <= kDamagedSlots; ++n) {
    if (keptText(DamagedSlot(n)) == text) return DamagedSlot(n);
  }
  for (int n = 1; n <= kDamagedSlots; ++n) {
    std::string key = DamagedSlot(n);
    // A slot holding an empty text counts as free, while one holding a number or list compares as
    // nullopt and counts as taken.
    if (PlayerPrefs::HasKey(key) && keptText(key) != "") continue;  // holds something: never written over
    PlayerPrefs::SetString(key, text);
    return key;
  }
  return {};
}

// The local calendar day of a stored time stamp.
DateTime LocalDay(const DateTime& value) {
  // Stamps not marked UTC are taken as local already. At UTC+2, a UTC stamp of 23:30 belongs to
  // the next local day.
  return (value.kind() == DateTimeKind::Utc ? value.ToLocalTime() : value).Date();
}

bool ToggleOn(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }
void SetToggle(std::string_view key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

void DataManager::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

void DataManager::LoadSaveGameData() {
  using engine::PlayerPrefs;
  const auto kind = PlayerPrefs::KindOf(SAVE_GAME_DATA);
  if (kind != PlayerPrefs::Kind::Absent && kind != PlayerPrefs::Kind::String) {
    // Not a text at all (a number, a list): as unusable as a text that does not parse.
    StartAfresh(PlayerPrefs::GetValueAsJson(SAVE_GAME_DATA));
    return;
  }
  const std::string text = PlayerPrefs::GetString(SAVE_GAME_DATA, "");
  // Ten bytes or fewer, such as "{}" or no text at all, leads to the first-launch branch and is
  // not put aside.
  if (text.size() > kMinSaveLength) {
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      // Null is not an object, so a parse failure takes the same way to StartAfresh as valid JSON
      // of the wrong shape, such as an array.
      json = nullptr;
      engine::Log::Error("[DataManager] the saved state does not parse (" + JsonErrorWithoutText(e) + ")");
    }
    if (json.is_object()) {
      GameSaveData record;
      // Setting "ruma" and "diamond" rewrites the checked values from the text: stored saves rely on it.
      const auto bad = ReadGameSaveData(json, record);
      if (!bad.empty()) engine::Log::Warning("[DataManager] saved members kept at their defaults: " + Join(bad));
      // A total of 0 is rebuilt from two older-style counters: 3 and 4 give 7. A non-zero total is
      // left alone, so later loads do not add them again.
      if (record.totalAdsWatched == 0) {
        record.totalAdsWatched = SaturatingAdd(record.korvashAdsWatched, record.vantorAdsWatched);
      }
      saveData = std::move(record);
      firstLaunch = false;
      return;
    }
    StartAfresh(text);
    return;
  }
  saveData = GameSaveData();
  saveData.InitData();
  firstLaunch = true;
}

// Copying comes first because the next SaveGameData overwrites the text under SAVE_GAME_DATA.
// Nothing is saved here, so until then the unusable value is still there too.
void DataManager::StartAfresh(const std::string& unusable) {
  // Never lose a save the game cannot read: keep it aside, never over one kept earlier.
  const std::string kept = KeepDamagedText(unusable);
  if (kept.empty()) {
    engine::Log::Error(
        "[DataManager] the saved state is unusable and every slot for unusable saves is taken; "
        "a fresh record starts");
  } else {
    engine::Log::Error("[DataManager] the saved state is unusable; it is kept under \"" + kept +
                       "\" and a fresh record starts");
  }
  // InitData does not touch the checked currency values, so the ruma and diamond balances carry
  // over into the fresh record.
  saveData = GameSaveData();
  saveData.InitData();
  firstLaunch = false;
}

void DataManager::Init(const engine::Action<>& callback) {
  LoadSaveGameData();
  if (callback) callback();
}

void DataManager::SaveGameData() {
  const std::string text = SerializeGameSaveData(saveData);
  // LoadSaveGameData would treat so short a text as no save, so the one stored before is left in
  // place.
  if (text.size() <= kMinSaveLength) return;
  engine::PlayerPrefs::SetString(SAVE_GAME_DATA, text);
  engine::PlayerPrefs::Save();
}

void DataManager::CheckResetNewDay() {
  if (LocalDay(saveData.lastLogin) == LocalDay(DateTimeHelper::GetTimeNow())) return;
  // This moves lastLogin to today, which makes a second call on the same day return at the test
  // above.
  ResetDailyTask(true);
  // With 3 bonus days left and 100 diamonds, the player ends with 2 days and 125 diamonds; the
  // message shows the count after the decrement.
  if (saveData.dailyDiamondRemain > 0) {
    --saveData.dailyDiamondRemain;
    saveData.set_diamond(SaturatingAdd(saveData.diamond(), kNewDayDiamondBonus));
    SaveMessagePresenter::Show("You earned 25 diamond! Bonus remmains " + std::to_string(saveData.dailyDiamondRemain) +
                               " days!");
  }
  SaturatingIncrement(saveData.playedDay);
  SaveGameData();
}

// With newday false, refreshDailyTaskReward keeps its value while the rest is still reset.
// Clearing dailyTask ends the life of references handed out by GetDailyMission.
void DataManager::ResetDailyTask(bool newday) {
  if (newday) saveData.refreshDailyTaskReward = false;
  saveData.doubleDailyTaskReward = false;
  saveData.rewardVideoView = 0;
  saveData.dailyTask.Clear();
  saveData.lastLogin = DateTimeHelper::GetTimeNow();
}

// The balance is read through its check, so when that check fails the amount is added to 0.
void DataManager::AddRuma(int amount) {
  saveData.set_ruma(SaturatingAdd(saveData.ruma(), amount));
  SaveGameData();
}

void DataManager::AddDiamond(int amount) {
  saveData.set_diamond(SaturatingAdd(saveData.diamond(), amount));
  SaveGameData();
}

void DataManager::SpendRuma(int amount) {
  saveData.set_ruma(SaturatingSub(saveData.ruma(), amount));
  SaveGameData();
}

void DataManager::SpendDiamond(int amount) {
  saveData.set_diamond(SaturatingSub(saveData.diamond(), amount));
  SaveGameData();
}

// The setter writes the checked balance at once; the fighter is stored only with the SaveGameData
// at the end. Callers test IsUnlockCharacter first, since the name is appended even if already
// there.
void DataManager::UnlockNewCharacter(CurrencyType type, int price, const std::string& name) {
  if (type == CurrencyType::RUMAE) {
    saveData.set_ruma(SaturatingSub(saveData.ruma(), price));
  } else if (type == CurrencyType::DIAMOND) {
    saveData.set_diamond(SaturatingSub(saveData.diamond(), price));
  }
  saveData.UnlockNewCharacter(name);
  SaveGameData();
}

bool DataManager::IsUnlockCharacter(std::string_view name) const {
  const auto& names = saveData.unlockCharacter;
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Even a plain look can add an entry to the record in memory; it reaches the store with the next
// save.
DailyTaskData& DataManager::GetDailyMission(int taskID) { return saveData.dailyTask.GetOrAdd(taskID); }

// Adds num to the count rather than replacing it: 2 with num 3 becomes 5.
void DataManager::UpdateDailyMission(int taskID, int num) {
  DailyTaskData& task = saveData.dailyTask.GetOrAdd(taskID);
  task.number = SaturatingAdd(task.number, num);
  SaveGameData();
}

void DataManager::ClaimedDailyMission(int taskID) {
  saveData.dailyTask.GetOrAdd(taskID).isClaimed = true;
  SaveGameData();
}

void DataManager::UpdateLoginReward(int day) {
  saveData.dayLogin = day;
  SaveGameData();
}

void DataManager::ViewRewaredAds() {
  SaturatingIncrement(saveData.rewardVideoView);
  SaturatingIncrement(saveData.totalAdsWatched);
  bool unlocked = false;
  if (const auto& fighters = ConfigDataManager::configFighter) {
    for (const auto& record : fighters->records) {
      // The total stays at or above the price on later videos, so the unlock test keeps a fighter
      // from being added again. With a price of 5, the fifth video unlocks it.
      if (record.price_type == CurrencyType::ADS && !IsUnlockCharacter(record.name) &&
          saveData.totalAdsWatched >= record.unlock_price) {
        saveData.UnlockNewCharacter(record.name);
        unlocked = true;
      }
    }
  }
  // Shown once per call, however many fighters were unlocked.
  if (unlocked) SaveMessagePresenter::Show("You have unlocked a new warrior through view Ads!!");
}

// The toggles have their own preference entries outside the record, so a fresh record leaves them
// as they were.
bool DataManager::isSoundOn() const { return ToggleOn("SoundOn"); }
void DataManager::set_isSoundOn(bool on) { SetToggle("SoundOn", on); }
bool DataManager::isMusicOn() const { return ToggleOn("MusicOn"); }
void DataManager::set_isMusicOn(bool on) { SetToggle("MusicOn", on); }
bool DataManager::isVibrateOn() const { return ToggleOn("VibrateOn"); }
void DataManager::set_isVibrateOn(bool on) { SetToggle("VibrateOn", on); }

}  // namespace fighter
