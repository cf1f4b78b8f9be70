#pragma once
// The owner of the saved player state. Its object survives scene changes.
// Operations marked "saves" write the whole record under "SAVE_GAME_DATA"
// and flush the stored preferences at once; views that change saveData
// fields directly call SaveGameData themselves.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/config/currency_type.h"
#include "foundation/framework/singleton_mono.h"
#include "foundation/save/game_save_data.h"

namespace fighter {

class DataManager : public SingletonMono<DataManager> {
 public:
  static constexpr std::string_view SAVE_GAME_DATA = "SAVE_GAME_DATA";
  /// Where a save text that does not parse is kept, so it is never silently lost. A later
  /// one goes to "SAVE_GAME_DATA_DAMAGED_2" and on: a text kept earlier is never written over.
  static constexpr std::string_view DAMAGED_SAVE_GAME_DATA = "SAVE_GAME_DATA_DAMAGED";
  static constexpr int kNewDayDiamondBonus = 25;

  bool firstLaunch = false;  ///< no save text at load: a fresh record was made
  GameSaveData saveData;

  // ---- lifecycle
  /// Reads the record (start-up, once). Does not save.
  void LoadSaveGameData();
  /// LoadSaveGameData, then `callback` when given.
  void Init(const engine::Action<>& callback);
  /// Writes the record and flushes the stored preferences.
  void SaveGameData();

  // ---- days
  /// On the first menu of a new local day: daily reset, diamond bonus, playedDay + 1; saves then.
  void CheckResetNewDay();
  /// Clears the day's missions, doubling and video count, moves lastLogin to now. Does not save.
  void ResetDailyTask(bool newday);

  // ---- currencies and fighters (all save)
  void AddRuma(int amount);
  void AddDiamond(int amount);
  /// No test of the balance: callers test first.
  void SpendRuma(int amount);
  void SpendDiamond(int amount);
  /// RUMAE and DIAMOND pay `price`; other types cost nothing. Then adds `name`.
  void UnlockNewCharacter(CurrencyType type, int price, const std::string& name);
  [[nodiscard]] bool IsUnlockCharacter(std::string_view name) const;

  // ---- daily missions and rewards
  /// The mission's entry, added as (0, false) when missing. Valid until the next daily reset.
  DailyTaskData& GetDailyMission(int taskID);
  void UpdateDailyMission(int taskID, int num);  ///< saves
  void ClaimedDailyMission(int taskID);          ///< saves
  void UpdateLoginReward(int day);               ///< saves
  /// Counts one watched rewarded video and unlocks ADS fighters it pays for. Does not save.
  void ViewRewaredAds();

  // ---- reads
  [[nodiscard]] int ruma() const { return saveData.ruma(); }
  [[nodiscard]] int diamond() const { return saveData.diamond(); }

  // ---- settings toggles: stored ints "SoundOn", "MusicOn", "VibrateOn" (default 1); on when 1
  [[nodiscard]] bool isSoundOn() const;
  void set_isSoundOn(bool on);
  [[nodiscard]] bool isMusicOn() const;
  void set_isMusicOn(bool on);
  [[nodiscard]] bool isVibrateOn() const;
  void set_isVibrateOn(bool on);

 protected:
  void Awake() override;

 private:
  /// Keeps `unusable` aside and starts a fresh record.
  void StartAfresh(const std::string& unusable);
};

}  // namespace fighter
