#pragma once
// The player's saved state: currencies, unlocked fighters, boosters, ad
// counters, daily mission progress, login and casino times, the chosen
// difficulty. DataManager holds the one live record and writes it as JSON
// (game_save_json.h) under the stored preference "SAVE_GAME_DATA".
//
// ruma and diamond are different: their authority is the checked values
// "keyruma" and "keydiamond"; the getters read those (0 when the check
// fails) and the setters write both the field and the checked value.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/match/game_mode.h"
#include "foundation/save/daily_task_data.h"
#include "foundation/time/date_time.h"

namespace fighter {

class GameSaveData {
 public:
  static constexpr std::string_view kRumaKey = "keyruma";
  static constexpr std::string_view kDiamondKey = "keydiamond";

  /// A record with the constructor defaults (lastFreeCasino one year before now).
  GameSaveData();

  /// Fills a fresh record for a first launch: zeroed counters and the free fighters
  /// (RUMAE, price 0, in table order). The checked currency values are left as they are.
  void InitData();
  /// Appends `name` to unlockCharacter (no test for a name already there).
  void UnlockNewCharacter(std::string name);

  // ---- checked currencies
  [[nodiscard]] int ruma() const;
  void set_ruma(int value);
  [[nodiscard]] int diamond() const;
  void set_diamond(int value);

  // ---- plain values, in the order of the save text
  int codeVersion = 0;
  std::vector<std::string> unlockCharacter;
  int dayLogin = 0;
  int playedDay = 0;
  int ratingCounter = 0;
  int rewardVideoView = 0;
  bool doubleDailyTaskReward = false;
  bool refreshDailyTaskReward = false;
  int dailyDiamondRemain = 0;
  int korvashAdsWatched = 0;
  int vantorAdsWatched = 0;
  int korvash3AdsWatched = 0;
  int blueTalmekAdsWatched = 0;
  int totalAdsWatched = 0;
  int boostPower = 0;
  int boostHp = 0;
  int boostKi = 0;
  DailyTaskTable dailyTask;
  GameDifficult gameDifficult = GameDifficult::EASY;
  int lastHeroChoose = 0;
  DateTime lastLogin;  ///< the minimum date until the first daily reset
  DateTime lastFreeCasino;

 private:
  int ruma_ = 0;
  int diamond_ = 0;
};

}  // namespace fighter
