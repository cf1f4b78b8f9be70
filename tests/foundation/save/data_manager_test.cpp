/*
 * Checks the player's saved record as DataManager loads, changes, saves and recovers it. The
 * record is JSON text under one PlayerPrefs key, while the currency amounts are also kept as
 * checked preferences and the settings toggles as entries of their own. A typical test fills the
 * store, reloads the shared DataManager, calls an operation, then compares the record in memory
 * with the stored text. Tests often change a field without saving it, to tell whether a later call
 * wrote the record. The clock, messages and log lines come from the shared test base.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/atomic_file.h"
#include "foundation/save/checked_preferences.h"
#include "foundation/save/data_manager.h"
#include "tests/foundation/save/save_test_support.h"

namespace fighter {
namespace {

using engine::PlayerPrefs;
using savetest::Local;

class DataManagerTest : public savetest::SaveStateTest {
 protected:
  // Reloads the one shared instance from whatever the store holds now; it neither clears the store
  // nor makes a new object. Field changes that were not saved are lost, and references from
  // earlier calls show the reloaded record.
  DataManager& Fresh() {
    DataManager& data = DataManager::I();
    data.LoadSaveGameData();
    return data;
  }
  [[nodiscard]] static std::string SavedText() { return PlayerPrefs::GetString("SAVE_GAME_DATA"); }
};

TEST_F(DataManagerTest, FirstLaunchOwnsExactlyTheFreeFightersAndTheFirstMenuStartsDayOne) {
  DataManager& data = Fresh();
  EXPECT_TRUE(data.firstLaunch);
  EXPECT_EQ(data.saveData.unlockCharacter, (std::vector<std::string>{"KAZE", "RONIN", "TALA"}));
  // Loading alone leaves the store untouched; it is the day check below that writes the first
  // record.
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVE_GAME_DATA"));  // nothing written yet

  data.CheckResetNewDay();
  EXPECT_EQ(data.saveData.playedDay, 1);
  EXPECT_EQ(data.saveData.lastLogin, Local(2024, 3, 10, 9, 30));
  EXPECT_NE(SavedText().find(R"("playedDay":1)"), std::string::npos);
  // Written through to the file at once.
  const auto file = engine::ReadWholeFile(dataFolder() / "prefs.json");
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(file->find("SAVE_GAME_DATA"), std::string::npos);
}

TEST_F(DataManagerTest, FirstLaunchKeepsCurrenciesAlreadyHeld) {
  // The amount is stored before any record exists, so a first launch must take it up and not start
  // from zero.
  CheckedPreferences::SetInt("keyruma", 300);
  EXPECT_EQ(Fresh().ruma(), 300);
}

TEST_F(DataManagerTest, MenuOpenedTwiceOnOneDayChangesNothingTheSecondTime) {
  DataManager& data = Fresh();
  data.CheckResetNewDay();
  data.UpdateDailyMission(2, 1);
  const std::string saved = SavedText();
  // Acts as a marker: if the second day check saved, the 9 would enter the stored text and the
  // comparison at the end would fail.
  data.saveData.boostHp = 9;  // changed in memory, not saved
  // The last second of the same date, more than fourteen hours after the first check.
  SetNow(Local(2024, 3, 10, 23, 59, 59));
  data.CheckResetNewDay();
  EXPECT_EQ(data.saveData.playedDay, 1);
  EXPECT_EQ(data.GetDailyMission(2).number, 1);
  EXPECT_EQ(SavedText(), saved);
}

TEST_F(DataManagerTest, ANewDayResetsTheDayAndPaysTheDiamondBonus) {
  DataManager& data = Fresh();
  data.CheckResetNewDay();
  // Two bonus days are left, so the next day check pays 25 diamonds and leaves one.
  data.saveData.dailyDiamondRemain = 2;
  data.saveData.doubleDailyTaskReward = true;
  data.saveData.refreshDailyTaskReward = true;
  data.saveData.rewardVideoView = 7;
  data.UpdateDailyMission(1, 3);

  // One second past midnight is a new day although less than 24 hours have gone by since 9:30: the
  // calendar date decides, not the time elapsed.
  SetNow(Local(2024, 3, 11, 0, 0, 1));
  data.CheckResetNewDay();
  EXPECT_EQ(data.saveData.playedDay, 2);
  EXPECT_EQ(data.saveData.dailyDiamondRemain, 1);
  EXPECT_EQ(data.diamond(), 25);
  EXPECT_FALSE(data.saveData.doubleDailyTaskReward);
  EXPECT_FALSE(data.saveData.refreshDailyTaskReward);
  EXPECT_EQ(data.saveData.rewardVideoView, 0);
  EXPECT_TRUE(data.saveData.dailyTask.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"You earned 25 diamond! Bonus remmains 1 days!"});
  EXPECT_NE(SavedText().find(R"("diamond":25)"), std::string::npos);
}

TEST_F(DataManagerTest, RefreshingTheMissionsKeepsTheRefreshFlag) {
  DataManager& data = Fresh();
  data.saveData.refreshDailyTaskReward = true;
  data.saveData.rewardVideoView = 4;
  data.GetDailyMission(1).number = 2;
  SetNow(Local(2024, 3, 10, 15, 0));
  // Passing false spares the refresh flag, while the video counter and the missions are still
  // cleared and lastLogin moves to the current time. Compare the new-day test above, where the
  // flag is dropped too.
  data.ResetDailyTask(false);
  EXPECT_TRUE(data.saveData.refreshDailyTaskReward);
  EXPECT_EQ(data.saveData.rewardVideoView, 0);
  EXPECT_TRUE(data.saveData.dailyTask.empty());
  EXPECT_EQ(data.saveData.lastLogin, Local(2024, 3, 10, 15, 0));
}

TEST_F(DataManagerTest, EachOperationSavesOrNotAsDocumented) {
  struct Case {
    const char* name;
    std::function<void(DataManager&)> run;
    bool saves;
  };
  // The last column says whether the operation itself writes the record. Counting a watched video
  // and resetting the missions change memory only, so their callers have to save if the change is
  // to last. The sound toggle writes its own preference and leaves the record alone.
  const Case cases[] = {
      {"AddRuma", [](DataManager& d) { d.AddRuma(10); }, true},
      {"AddDiamond", [](DataManager& d) { d.AddDiamond(10); }, true},
      {"SpendRuma", [](DataManager& d) { d.SpendRuma(10); }, true},
      {"SpendDiamond", [](DataManager& d) { d.SpendDiamond(10); }, true},
      {"UnlockNewCharacter", [](DataManager& d) { d.UnlockNewCharacter(CurrencyType::ADS, 0, "SEER"); }, true},
      {"UpdateDailyMission", [](DataManager& d) { d.UpdateDailyMission(1, 1); }, true},
      {"ClaimedDailyMission", [](DataManager& d) { d.ClaimedDailyMission(1); }, true},
      {"UpdateLoginReward", [](DataManager& d) { d.UpdateLoginReward(11); }, true},
      {"SaveGameData", [](DataManager& d) { d.SaveGameData(); }, true},
      {"ViewRewaredAds", [](DataManager& d) { d.ViewRewaredAds(); }, false},
      {"ResetDailyTask", [](DataManager& d) { d.ResetDailyTask(true); }, false},
      {"GetDailyMission", [](DataManager& d) { (void)d.GetDailyMission(3); }, false},
      {"IsUnlockCharacter", [](DataManager& d) { (void)d.IsUnlockCharacter("KAZE"); }, false},
      {"LoadSaveGameData", [](DataManager& d) { d.LoadSaveGameData(); }, false},
      {"sound toggle", [](DataManager& d) { d.set_isSoundOn(false); }, false},
  };
  for (const auto& c : cases) {
    // Without clearing, a record saved by an earlier case would still contain the 42 and make a
    // non-saving operation look like a saving one.
    PlayerPrefs::DeleteAll();
    DataManager& data = Fresh();
    data.saveData.boostKi = 42;  // only a save can carry this into the stored text
    c.run(data);
    EXPECT_EQ(SavedText().find(R"("boostKi":42)") != std::string::npos, c.saves) << c.name;
  }
}

TEST_F(DataManagerTest, CurrencyOperationsChangeTheCheckedAmounts) {
  DataManager& data = Fresh();
  data.AddRuma(500);
  data.SpendRuma(120);
  data.AddDiamond(30);
  data.SpendDiamond(50);  // no balance test: callers test first
  EXPECT_EQ(data.ruma(), 380);
  EXPECT_EQ(data.diamond(), -20);
  EXPECT_EQ(CheckedPreferences::GetInt("keyruma"), 380);
  // 380 + INT_MAX does not fit in an int, so the balance stops at the upper limit.
  data.AddRuma(INT_MAX);
  EXPECT_EQ(data.ruma(), INT_MAX);  // clamped, never wrapped
  data.SpendDiamond(INT_MIN);       // -20 - INT_MIN: negating the amount first would overflow
  EXPECT_EQ(data.diamond(), INT_MAX - 19);
  // The first call brings INT_MAX down to 0 and the second goes to -INT_MAX, which still fits, so
  // no clamping takes part here.
  data.SpendRuma(INT_MAX);
  data.SpendRuma(INT_MAX);
  EXPECT_EQ(data.ruma(), -INT_MAX);
}

TEST_F(DataManagerTest, UnlockNewCharacterChargesOnlyRumaeAndDiamond) {
  struct Case {
    CurrencyType type;
    int ruma;
    int diamond;
  };
  const Case cases[] = {
      {CurrencyType::RUMAE, 900, 100},       {CurrencyType::DIAMOND, 1000, 0},     {CurrencyType::ADS, 1000, 100},
      {CurrencyType::DIRECT_ADS, 1000, 100}, {CurrencyType::NOEL_GIFT, 1000, 100},
  };
  for (const auto& c : cases) {
    DataManager& data = Fresh();
    // Both balances are set again on each pass because unlocking saves, and the reload would
    // otherwise bring in the amounts left by the previous case. At a price of 100, RUMAE leaves
    // 900 of 1000 and DIAMOND leaves 0 of 100; the other types leave both as they were.
    data.saveData.set_ruma(1000);
    data.saveData.set_diamond(100);
    data.UnlockNewCharacter(c.type, 100, "BRUTE");
    EXPECT_EQ(data.ruma(), c.ruma) << CurrencyTypeName(c.type);
    EXPECT_EQ(data.diamond(), c.diamond) << CurrencyTypeName(c.type);
    EXPECT_TRUE(data.IsUnlockCharacter("BRUTE"));
  }
}

TEST_F(DataManagerTest, DailyMissionEntriesAreMadeOnFirstUse) {
  DataManager& data = Fresh();
  data.UpdateDailyMission(9, 2);
  EXPECT_EQ(data.GetDailyMission(9).number, 2);
  data.UpdateDailyMission(9, 3);
  // Progress is added, not replaced: 2 + 3 gives 5.
  EXPECT_EQ(data.GetDailyMission(9), (DailyTaskData{5, false}));
  data.ClaimedDailyMission(7);
  EXPECT_EQ(data.GetDailyMission(7), (DailyTaskData{0, true}));
  // Even reading a mission creates its entry, which is why the count below is 3, for missions 9, 7
  // and 4.
  EXPECT_EQ(data.GetDailyMission(4), (DailyTaskData{0, false}));
  EXPECT_EQ(data.saveData.dailyTask.size(), 3u);
  // Entries are stored in order of first use, 9 before 7, and not by number. Mission 4 is missing
  // from the text because it was made by a read after the last save.
  EXPECT_NE(SavedText().find(R"("dt":{"9":{"n":5,"ic":false},"7":{"n":0,"ic":true}})"), std::string::npos);
}

TEST_F(DataManagerTest, WatchedAdsUnlockEveryAdsFighterThatReachesItsPriceWithOneMessage) {
  DataManager& data = Fresh();
  data.ViewRewaredAds();
  data.ViewRewaredAds();
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(data.IsUnlockCharacter("WATCHER"));
  data.ViewRewaredAds();  // third video: both ADS fighters cost 3
  EXPECT_TRUE(data.IsUnlockCharacter("WATCHER"));
  EXPECT_TRUE(data.IsUnlockCharacter("SEER"));
  EXPECT_FALSE(data.IsUnlockCharacter("KORVASH"));  // DIRECT_ADS is the shop's business
  EXPECT_EQ(messages, std::vector<std::string>{"You have unlocked a new warrior through view Ads!!"});
  EXPECT_EQ(data.saveData.rewardVideoView, 3);
  EXPECT_EQ(data.saveData.totalAdsWatched, 3);
  // A fourth video is past the price, yet it must neither repeat the message nor add the fighters
  // to the list again.
  data.ViewRewaredAds();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(std::count(data.saveData.unlockCharacter.begin(), data.saveData.unlockCharacter.end(), "SEER"), 1);
}

TEST_F(DataManagerTest, AnUnparseableSaveIsKeptAsideAndAFreshRecordStarts) {
  CheckedPreferences::SetInt("keyruma", 70);
  // A bad escape: the parser's own message would quote the text it read ("KAZE\q").
  const std::string bad = R"({"playedDay_":4,"cv":2,"unlockCharacter":["KAZE\q"]})";
  PlayerPrefs::SetString("SAVE_GAME_DATA", bad);
  // The damaged text is set aside during loading, before any save could replace it. The 70
  // survives because it is read from the checked preference and not from the text.
  DataManager& data = Fresh();
  EXPECT_EQ(data.saveData.unlockCharacter, (std::vector<std::string>{"KAZE", "RONIN", "TALA"}));
  EXPECT_EQ(data.ruma(), 70);
  EXPECT_EQ(PlayerPrefs::GetString("SAVE_GAME_DATA_DAMAGED"), bad);
  EXPECT_TRUE(LogContains("[error] [DataManager] the saved state is unusable"));
  // Bytes are counted from 1: the backslash is byte 48 and the q that makes the escape invalid is
  // byte 49. The log gives kind and position only, so that no saved content gets into it.
  EXPECT_TRUE(LogContains("[DataManager] the saved state does not parse (syntax error at byte 49)"));
  for (const std::string& line : logLines()) {
    EXPECT_EQ(line.find("KAZE"), std::string::npos) << "the log echoes the saved text: " << line;
  }
  // Saving replaces the main entry with the fresh record, and the copy set aside must come through
  // unchanged.
  data.SaveGameData();
  EXPECT_NE(SavedText().find(R"("unlockCharacter":["KAZE","RONIN","TALA"])"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetString("SAVE_GAME_DATA_DAMAGED"), bad);
}

TEST_F(DataManagerTest, AnotherUnusableSaveNeverWritesOverOneKeptEarlier) {
  // Texts that do not parse, and stored values that are not a text at all.
  struct Case {
    const char* what;
    std::function<void()> store;
    std::string kept;
  };
  // Each case is a different reason for rejection: broken JSON, valid JSON that is not an object,
  // and entries stored as int or float. The numbers are kept as their text, "123" and "0.5",
  // although these are far shorter than the length a text needs to count as a save.
  const std::vector<Case> cases = {
      {"cut short", [] { PlayerPrefs::SetString("SAVE_GAME_DATA", R"({"playedDay_":4,"cv":2,"unlock)"); },
       R"({"playedDay_":4,"cv":2,"unlock)"},
      {"a list", [] { PlayerPrefs::SetString("SAVE_GAME_DATA", "[1,2,3,4,5,6]"); }, "[1,2,3,4,5,6]"},
      {"a number", [] { PlayerPrefs::SetInt("SAVE_GAME_DATA", 123); }, "123"},
      {"a float", [] { PlayerPrefs::SetFloat("SAVE_GAME_DATA", 0.5f); }, "0.5"},
  };
  std::vector<std::string> slots = {"SAVE_GAME_DATA_DAMAGED"};
  // The first slot has no number and the following ones start at _2, so four cases use the plain
  // name, _2, _3 and _4.
  for (size_t i = 1; i < cases.size(); ++i) slots.push_back("SAVE_GAME_DATA_DAMAGED_" + std::to_string(i + 1));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    cases[i].store();
    DataManager& data = Fresh();
    // An unusable save still proves that the game ran before, so the record starts over without
    // counting as a first launch.
    EXPECT_FALSE(data.firstLaunch);
    EXPECT_EQ(data.saveData.unlockCharacter, (std::vector<std::string>{"KAZE", "RONIN", "TALA"}));
    data.SaveGameData();  // the fresh record takes the save's place
    EXPECT_EQ(PlayerPrefs::KindOf("SAVE_GAME_DATA"), PlayerPrefs::Kind::String);
    // Looks at every slot filled so far, not just the newest, to show that earlier copies are not
    // overwritten.
    for (size_t k = 0; k <= i; ++k) EXPECT_EQ(PlayerPrefs::GetString(slots[k]), cases[k].kept) << slots[k];
    // The next slot must still be free. The last pass has no next name in the list, so it looks at
    // a slot number that is never reached.
    EXPECT_FALSE(PlayerPrefs::HasKey(i + 1 < slots.size() ? slots[i + 1] : "SAVE_GAME_DATA_DAMAGED_9"));
  }
  // The same unusable text again is not kept twice.
  PlayerPrefs::SetInt("SAVE_GAME_DATA", 123);
  Fresh();
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVE_GAME_DATA_DAMAGED_5"));
  EXPECT_TRUE(LogContains("kept under \"SAVE_GAME_DATA_DAMAGED_3\""));
}

TEST_F(DataManagerTest, CountersFromASaveStopAtTheIntLimit) {
  constexpr int kMax = 2147483647;
  // The total is 0 while the shop counters hold 2147483647 and 5, so their sum passes the int
  // limit during loading. The lastLogin of the day before makes the later day check count as a new
  // day.
  PlayerPrefs::SetString("SAVE_GAME_DATA", R"({"playedDay":2147483647,"rewardVideoView":2147483647,)"
                                           R"("totalAdsWatched":0,"korvashAdsWatched":2147483647,)"
                                           R"("vantorAdsWatched":5,"lastLogin":"2024-03-09T10:00:00"})");
  DataManager& data = Fresh();
  EXPECT_EQ(data.saveData.totalAdsWatched, kMax);  // migrated from the two shop counters
  data.ViewRewaredAds();
  EXPECT_EQ(data.saveData.rewardVideoView, kMax);
  EXPECT_EQ(data.saveData.totalAdsWatched, kMax);
  data.CheckResetNewDay();  // a new day: playedDay + 1
  EXPECT_EQ(data.saveData.playedDay, kMax);
  // The day count is written under two names, "playedDay_" and "playedDay", and both must show the
  // clamped value.
  EXPECT_NE(SavedText().find(R"("playedDay_":2147483647)"), std::string::npos);
  EXPECT_NE(SavedText().find(R"("playedDay":2147483647)"), std::string::npos);
  EXPECT_NE(SavedText().find(R"("totalAdsWatched":2147483647)"), std::string::npos);
  // A wrapped counter would turn negative, so going through every number at the top level of the
  // record also covers fields not named above.
  const nlohmann::json saved = nlohmann::json::parse(SavedText());
  for (auto it = saved.begin(); it != saved.end(); ++it) {
    if (it->is_number()) {
      EXPECT_GE(it->get<long long>(), 0) << it.key();  // nothing wrapped
    }
  }
}

TEST_F(DataManagerTest, TextsOfTenCharactersOrFewerAreNoSave) {
  // The last two texts are exactly ten characters long, the longest that still counts as no save.
  // A codeVersion of 0 shows that the 100 in the third text was not taken over.
  for (const char* text : {"", "{}", R"({"cv":100})", "[1,2,3,4]."}) {
    PlayerPrefs::SetString("SAVE_GAME_DATA", text);
    DataManager& data = Fresh();
    EXPECT_TRUE(data.firstLaunch) << text;
    EXPECT_EQ(data.saveData.codeVersion, 0) << text;
  }
}

TEST_F(DataManagerTest, SettingsTogglesAreOnUnlessStoredOtherwise) {
  // No record is loaded here: the toggles are read from their own preferences, and a missing entry
  // means on.
  DataManager& data = DataManager::I();
  EXPECT_TRUE(data.isSoundOn());
  EXPECT_TRUE(data.isMusicOn());
  EXPECT_TRUE(data.isVibrateOn());
  data.set_isSoundOn(false);
  data.set_isVibrateOn(false);
  // The fallback of -1 tells a stored 0 from an entry that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 0);
  EXPECT_FALSE(data.isSoundOn());
  EXPECT_TRUE(data.isMusicOn());
  EXPECT_FALSE(data.isVibrateOn());
  // Only 1 was shown to mean on; 2 reads as off, so the stored number is not treated as a plain
  // nonzero test.
  PlayerPrefs::SetInt("MusicOn", 2);
  EXPECT_FALSE(data.isMusicOn());
  data.set_isSoundOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 1);
}

TEST_F(DataManagerTest, TheRecordSurvivesSceneChangesAndRelaunches) {
  engine::SceneManager::RegisterScene(60, "save-a", [] {});
  engine::SceneManager::RegisterScene(61, "save-b", [] {});
  engine::SceneManager::LoadScene(60);
  DataManager& data = Fresh();
  data.AddRuma(250);
  // Set after AddRuma has saved, so it exists in memory alone. It has to outlive the scene change,
  // and it has to be gone after the relaunch, where the 250 returns from storage.
  data.saveData.boostPower = 2;  // in memory only
  engine::SceneManager::LoadScene(61);
  ASSERT_TRUE(DataManager::IsInstanceValid());
  // The same address shows that the object itself was carried over, and not replaced by one that
  // loaded the record again.
  EXPECT_EQ(&DataManager::I(), &data);
  EXPECT_EQ(DataManager::I().saveData.boostPower, 2);

  RestartEngine();
  DataManager& relaunched = Fresh();
  EXPECT_FALSE(relaunched.firstLaunch);
  EXPECT_EQ(relaunched.ruma(), 250);
  EXPECT_EQ(relaunched.saveData.boostPower, 0);
}

TEST_F(DataManagerTest, ATornPreferencesFileBringsBackTheLastSavedRecordWhole) {
  struct Damage {
    const char* what;
    std::function<void(const std::filesystem::path&)> apply;
  };
  const Damage damages[] = {
      {"truncated",
       [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
      {"bytes corrupted",
       [](const std::filesystem::path& f) {
         std::string bytes = *engine::ReadWholeFile(f);
         // Overwrites the first four bytes and keeps the length, so the file has its full size but
         // no longer begins as JSON.
         bytes.replace(0, 4, "\x01\x02\x03\x04");
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Saving the emptied store can itself leave a backup of the previous pass, so the .bak file is
    // removed after the save and not before it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    std::filesystem::remove(dataFolder() / "prefs.json.bak");
    DataManager& data = Fresh();
    // The toggle and boostHp are set before the saves that follow, so they belong to the last good
    // state as well as to the torn one.
    data.set_isMusicOn(false);
    data.saveData.boostHp = 3;
    data.UpdateDailyMission(2, 4);
    data.AddRuma(100);  // the last good save
    data.AddRuma(150);  // torn
    // The engine is shut down before the file is damaged, so the damage lies between two runs and
    // the next start is the one that has to cope with it.
    engine().Shutdown();
    damage.apply(PlayerPrefs::FilePath());

    RestartEngine();
    DataManager& relaunched = Fresh();
    EXPECT_FALSE(relaunched.firstLaunch);
    // Getting 100 and not 250 shows that the whole state of the previous save came back. The two
    // places that hold the amount must go back together, or they would contradict each other.
    EXPECT_EQ(relaunched.ruma(), 100);  // the checked amount and the save text agree
    EXPECT_EQ(CheckedPreferences::GetInt("keyruma", -1), 100);
    EXPECT_EQ(relaunched.saveData.boostHp, 3);
    EXPECT_EQ(relaunched.GetDailyMission(2).number, 4);
    EXPECT_FALSE(relaunched.isMusicOn());
  }
}

TEST_F(DataManagerTest, InitLoadsThenCalls) {
  PlayerPrefs::SetString("SAVE_GAME_DATA", R"({"boostHp":6,"cv":0})");
  int calls = 0;
  // The callback checks the loaded value from inside, which shows that loading is finished by
  // then. The count is compared right after Init returns, so the call must be made before that,
  // and once.
  DataManager::I().Init([&] {
    ++calls;
    EXPECT_EQ(DataManager::I().saveData.boostHp, 6);
  });
  EXPECT_EQ(calls, 1);
  // An empty callback is allowed, and Init must then simply return.
  DataManager::I().Init(nullptr);
}

}  // namespace
}  // namespace fighter
