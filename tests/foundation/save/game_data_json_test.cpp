/*
 * Feeds hand-written JSON texts through DataManager and checks both the loaded record and the text
 * written back. A text goes into PlayerPrefs under SAVE_GAME_DATA, LoadSaveGameData turns it into
 * saveData, and SaveGameData writes the record back under the same key. The two currencies also
 * live outside the text as checked values, so some cases compare the two stores. The base fixture
 * supplies the fighter table, clock and time zone on which the expected texts depend.
 */
#include <gtest/gtest.h>

#include "foundation/save/checked_preferences.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/game_save_json.h"
#include "tests/foundation/save/save_test_support.h"

namespace fighter {
namespace {

using engine::PlayerPrefs;

class GameSaveDataJson : public savetest::SaveStateTest {
 protected:
  // Stores `text` as the save and loads it as the game does at start-up.
  DataManager& LoadText(const std::string& text) {
    // The text has to be stored before the load, because LoadSaveGameData takes no argument and
    // reads the preference.
    PlayerPrefs::SetString("SAVE_GAME_DATA", text);
    DataManager& data = DataManager::I();
    data.LoadSaveGameData();
    return data;
  }
  [[nodiscard]] static std::string SavedText() { return PlayerPrefs::GetString("SAVE_GAME_DATA"); }
};

// This has exactly the form SaveGameData emits, so member order, spacing and date form all matter.
// Both played-day members must hold the same number, since they load into one field and are both
// written from it; 3 and 4 could not come back unchanged. The task ids stand as 3, then 1, to show
// that their order is kept.
constexpr const char* kFullText =
    R"({"playedDay_":4,"cv":2,"unlockCharacter":["KAZE","RONIN","TALA","WATCHER"],"ruma":1250,"diamond":40,)"
    R"("dayLogin":9,"playedDay":4,"ratingCounter":1,"rewardVideoView":3,"doubleDailyTaskReward":true,)"
    R"("refreshDailyTaskReward":false,"dailyDiamondRemain":2,"korvashAdsWatched":1,"vantorAdsWatched":0,)"
    R"("korvash3AdsWatched":2,"blueTalmekAdsWatched":0,"totalAdsWatched":7,"boostPower":3,"boostHp":0,"boostKi":1,)"
    R"("dt":{"3":{"n":1,"ic":false},"1":{"n":2,"ic":true}},"gameDifficult":2,"lastHeroChoose":5,)"
    R"("lastLogin":"2024-03-10T09:30:00.1234567+01:00","lastFreeCasino":"2024-07-01T18:00:05+02:00"})";

TEST_F(GameSaveDataJson, ASaveTextComesBackExactly) {
  DataManager& data = LoadText(kFullText);
  EXPECT_EQ(data.saveData.playedDay, 4);
  EXPECT_EQ(data.ruma(), 1250);
  EXPECT_EQ(data.saveData.gameDifficult, GameDifficult::HARD);
  ASSERT_EQ(data.saveData.dailyTask.size(), 2u);
  EXPECT_EQ(data.saveData.dailyTask.begin()->first, 3);  // the order of the text, not of the ids
  EXPECT_EQ(data.saveData.lastLogin.kind(), DateTimeKind::Local);
  data.SaveGameData();
  EXPECT_EQ(SavedText(), kFullText);

  // And once more across a relaunch.
  RestartEngine();
  // After the restart the record can only come from what the preferences kept, not from memory.
  DataManager::I().LoadSaveGameData();
  DataManager::I().SaveGameData();
  EXPECT_EQ(SavedText(), kFullText);
}

// The defaults follow from the fixture. The three unlocked names are the rows priced 0 in RUMAE;
// GEM also costs 0, but in DIAMOND, and stays out. The last free casino time is the fixed clock
// less one year: 2024-03-10 09:30 gives 2023-03-10 09:30.
TEST_F(GameSaveDataJson, AFreshRecordHasTheDocumentedForm) {
  DataManager& data = DataManager::I();
  data.LoadSaveGameData();
  EXPECT_TRUE(data.firstLaunch);
  data.SaveGameData();
  EXPECT_EQ(SavedText(),
            R"({"playedDay_":0,"cv":0,"unlockCharacter":["KAZE","RONIN","TALA"],"ruma":0,"diamond":0,"dayLogin":0,)"
            R"("playedDay":0,"ratingCounter":0,"rewardVideoView":0,"doubleDailyTaskReward":false,)"
            R"("refreshDailyTaskReward":false,"dailyDiamondRemain":0,"korvashAdsWatched":0,"vantorAdsWatched":0,)"
            R"("korvash3AdsWatched":0,"blueTalmekAdsWatched":0,"totalAdsWatched":0,"boostPower":0,"boostHp":0,)"
            R"("boostKi":0,"dt":{},"gameDifficult":0,"lastHeroChoose":0,"lastLogin":"0001-01-01T00:00:00",)"
            R"("lastFreeCasino":"2023-03-10T09:30:00+01:00"})");
}

TEST_F(GameSaveDataJson, WrongMemberTypesKeepEveryGoodMember) {
  // Types are not converted, with one allowance: 2.0 is whole and loads as 2, while 1.5 is
  // refused. The text "3" is no number, 1 is no bool, 9 is no known difficulty, and 99999999999
  // does not fit a 32-bit int.
  DataManager& data = LoadText(
      R"({"ruma":"lots","diamond":12,"boostPower":[1],"boostHp":4,"playedDay":"3","dayLogin":2.0,)"
      R"("ratingCounter":1.5,"unlockCharacter":{"KAZE":true},"doubleDailyTaskReward":1,"refreshDailyTaskReward":true,)"
      R"("dt":[1,2],"gameDifficult":9,"lastHeroChoose":4,"lastLogin":"not a date","lastFreeCasino":12,)"
      R"("totalAdsWatched":99999999999,"boostKi":3})");
  const GameSaveData& d = data.saveData;
  // Good members.
  EXPECT_EQ(d.diamond(), 12);
  EXPECT_EQ(d.boostHp, 4);
  EXPECT_EQ(d.dayLogin, 2);
  EXPECT_TRUE(d.refreshDailyTaskReward);
  EXPECT_EQ(d.lastHeroChoose, 4);
  EXPECT_EQ(d.boostKi, 3);
  // Bad members keep their constructor defaults.
  EXPECT_EQ(d.ruma(), 0);
  EXPECT_EQ(d.boostPower, 0);
  EXPECT_EQ(d.playedDay, 0);
  EXPECT_EQ(d.ratingCounter, 0);
  // A loaded record that lacks a usable list stays empty; it does not get the starting fighters
  // that a fresh record gets.
  EXPECT_TRUE(d.unlockCharacter.empty());
  EXPECT_FALSE(d.doubleDailyTaskReward);
  EXPECT_TRUE(d.dailyTask.empty());
  EXPECT_EQ(d.gameDifficult, GameDifficult::EASY);
  EXPECT_EQ(d.lastLogin, DateTime::MinValue());
  EXPECT_EQ(d.lastFreeCasino, savetest::Local(2023, 3, 10, 9, 30));
  // The total could also be filled from the shop counters, but this text has none, so it stays 0.
  EXPECT_EQ(d.totalAdsWatched, 0);
  // The names are the JSON ones, such as dt, listed in the order of the text.
  EXPECT_TRUE(
      LogContains("[warning] [DataManager] saved members kept at their defaults: ruma, boostPower, "
                  "playedDay, ratingCounter, unlockCharacter, doubleDailyTaskReward, dt, gameDifficult, "
                  "lastLogin, lastFreeCasino, totalAdsWatched"));
}

TEST_F(GameSaveDataJson, BadPiecesInsideListsAndMissionsAreDroppedAlone) {
  // Damage is contained at the smallest level. Mission 1 loses only its count, which becomes 0,
  // and keeps ic; "x" is no id and "2" holds no object, so both entries go; mission 4 lacks ic and
  // gets false.
  DataManager& data = LoadText(
      R"({"unlockCharacter":["KAZE",7,null,"RONIN"],"dt":{"1":{"n":"x","ic":true},"x":{"n":1},"2":[],"4":{"n":6}}})");
  EXPECT_EQ(data.saveData.unlockCharacter, (std::vector<std::string>{"KAZE", "RONIN"}));
  ASSERT_EQ(data.saveData.dailyTask.size(), 2u);
  EXPECT_EQ(*data.saveData.dailyTask.Find(1), (DailyTaskData{0, true}));
  EXPECT_EQ(*data.saveData.dailyTask.Find(4), (DailyTaskData{6, false}));
}

TEST_F(GameSaveDataJson, MembersInAnyOrderUnknownIgnoredAbsentAtDefaults) {
  DataManager& data = LoadText(R"({"boostKi":2,"$type":"Other, Assembly","unknown":[1,2],"cv":1,"playedDay_":3})");
  const GameSaveData& d = data.saveData;
  EXPECT_EQ(d.boostKi, 2);
  EXPECT_EQ(d.codeVersion, 1);
  EXPECT_EQ(d.playedDay, 3);
  EXPECT_TRUE(d.dailyTask.empty());  // no "dt"
  EXPECT_TRUE(d.unlockCharacter.empty());
  EXPECT_EQ(d.lastLogin, DateTime::MinValue());
  EXPECT_FALSE(data.firstLaunch);
  // Absent and unknown members are not faults, so neither may cause the warning that wrongly typed
  // members do.
  EXPECT_FALSE(LogContains("kept at their defaults"));
}

TEST_F(GameSaveDataJson, NullOrAbsentUnlockedListIsEmpty) {
  for (const char* text : {R"({"unlockCharacter":null,"cv":0})", R"({"cv":0,"boostKi":0})"}) {
    DataManager& data = LoadText(text);
    // The second pass loads over a record that already holds SEER, so this also shows that a load
    // starts from a new list instead of adding to the old one.
    EXPECT_TRUE(data.saveData.unlockCharacter.empty()) << text;
    EXPECT_FALSE(data.IsUnlockCharacter("KAZE")) << text;
    data.UnlockNewCharacter(CurrencyType::ADS, 0, "SEER");
    EXPECT_TRUE(data.IsUnlockCharacter("SEER")) << text;
  }
}

// Both names fill the same field in text order, so 3 followed by 5 leaves 5.
TEST_F(GameSaveDataJson, LaterOfTheTwoPlayedDayMembersWins) {
  EXPECT_EQ(LoadText(R"({"playedDay_":3,"playedDay":5})").saveData.playedDay, 5);
  EXPECT_EQ(LoadText(R"({"playedDay":5,"playedDay_":3})").saveData.playedDay, 3);
}

TEST_F(GameSaveDataJson, TotalAdsWatchedIsMigratedFromTheShopCounters) {
  struct Case {
    const char* text;
    int total;
  };
  // Only a total that is 0 or absent is rebuilt, here as 3 + 2 = 5. The korvash3 counter of 4 is
  // left out of the sum, and a total of 7 stands although the counters add up to 5.
  const Case cases[] = {
      {R"({"totalAdsWatched":0,"korvashAdsWatched":3,"vantorAdsWatched":2,"korvash3AdsWatched":4})", 5},
      {R"({"korvashAdsWatched":3,"vantorAdsWatched":2,"cv":0})", 5},
      {R"({"totalAdsWatched":7,"korvashAdsWatched":3,"vantorAdsWatched":2})", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadText(c.text).saveData.totalAdsWatched, c.total) << c.text;
}

TEST_F(GameSaveDataJson, LoadingRewritesTheCheckedCurrenciesFromTheText) {
  // The documented weakness: the text's amounts replace the checked values at every start.
  CheckedPreferences::SetInt("keyruma", 20);
  CheckedPreferences::SetInt("keydiamond", 3);
  DataManager& data = LoadText(R"({"ruma":500,"cv":0,"boostKi":0})");
  EXPECT_EQ(data.ruma(), 500);
  EXPECT_EQ(CheckedPreferences::GetInt("keyruma"), 500);
  EXPECT_EQ(data.diamond(), 3);  // no "diamond" member: the checked value stays
}

TEST_F(GameSaveDataJson, ACurrencyWhoseCheckFailsIsSavedAsZero) {
  DataManager& data = LoadText(kFullText);
  // This changes the amount without going through CheckedPreferences, so its check no longer
  // matches and the read gives 0.
  PlayerPrefs::SetInt("keyruma", 99999);  // edited outside the game
  EXPECT_EQ(data.ruma(), 0);
  data.SaveGameData();
  // The loaded text said 1250, so the saved amount comes from the checked value. The diamonds keep
  // their 40 because each currency is checked by itself.
  EXPECT_NE(SavedText().find(R"("ruma":0,"diamond":40)"), std::string::npos);
}

}  // namespace
}  // namespace fighter
