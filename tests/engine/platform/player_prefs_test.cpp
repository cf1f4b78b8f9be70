/*
 * Checks that stored preferences and the device id survive relaunches, torn files, hand edits and
 * a folder that can't be written. Setters change memory, and the file follows at frame end, on an
 * explicit save or at shutdown, so the tests run frames or shut down before looking at the disk.
 * Damage is done between a shutdown and a restart, so that the next launch has to cope with it.
 * The fixture supplies the means to break the data folder and to find copies kept aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/headless_engine.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using testsupport::HeadlessEngineTest;

class StoredPreferences : public HeadlessEngineTest {
 protected:
  // A plain file where the data folder should be: nothing can be written into it.
  void MakeDataFolderImpossible() {
    // Everything stored so far is lost here, so a file found after the folder is restored must
    // have been written since.
    fs::remove_all(dataFolder());
    std::ofstream(dataFolder()) << "not a folder";
  }
  void RestoreDataFolder() {
    fs::remove(dataFolder());
    fs::create_directories(dataFolder());
  }
  // Files beside `file` kept aside as damaged copies of it.
  [[nodiscard]] std::vector<fs::path> KeptAside(const std::string& file) const {
    std::vector<fs::path> found;
    // The iterator throws if the data folder is not a folder, so call this only while it is
    // intact.
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      if (entry.path().filename().string().starts_with(file + ".damaged-")) found.push_back(entry.path());
    }
    return found;
  }
  [[nodiscard]] long ErrorLinesWith(const std::string& text) const {
    // Looks at error lines alone and is case-sensitive: "preferences" does not match a line that
    // only has "Preferences".
    return std::count_if(logLines().begin(), logLines().end(), [&](const std::string& line) {
      return line.starts_with("[error]") && line.find(text) != std::string::npos;
    });
  }
  // Binary mode keeps the bytes as given, so a damaged file can later be compared byte for byte.
  static void WriteRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(StoredPreferences, TypedValuesSurviveARelaunch) {
  PlayerPrefs::SetString("name", "ruma");
  PlayerPrefs::SetInt("coins", 42);
  PlayerPrefs::SetFloat("volume", 0.5f);
  // One frame end is enough to write all three values.
  RunFrames(1);
  RestartEngine();
  EXPECT_EQ(PlayerPrefs::GetString("name"), "ruma");
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);  // wrong type gives the fallback
  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(StoredPreferences, FileIsAJsonObjectWrittenAtFrameEnd) {
  PlayerPrefs::SetString("SAVE_GAME_DATA", "{}");
  // Setting a value does not touch the disk yet.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json"));
  RunFrames(1);
  std::ifstream in(dataFolder() / "prefs.json");
  auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["SAVE_GAME_DATA"], "{}");
  // A temporary file left behind would mean that the write was not completed by its rename.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json.tmp"));
}

TEST_F(StoredPreferences, DamagedFileFallsBackToTheLastGoodCopy) {
  PlayerPrefs::SetInt("coins", 1);
  RunFrames(1);
  PlayerPrefs::SetInt("coins", 2);
  // The second write turns the first file into the backup: prefs.json holds 2 and the backup 1,
  // hence the 1 expected after the damage.
  RunFrames(1);
  engine().Shutdown();
  // A torn write: the current file is cut short.
  std::filesystem::resize_file(dataFolder() / "prefs.json", 5);
  RestartEngine();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
  EXPECT_TRUE(LogContains("damaged"));
}

TEST_F(StoredPreferences, ADamagedFileIsKeptAsideBeforeAnythingIsWrittenOverIt) {
  struct Case {
    const char* what;
    bool withBackup;
    int coinsAfter;  // read after the relaunch
  };
  const Case cases[] = {{"with a backup", true, 1}, {"without a backup", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine().Shutdown();
    // Each case starts from an empty folder, or the copy kept aside by the first would be counted
    // in the second.
    for (const auto& entry : fs::directory_iterator(dataFolder())) fs::remove(entry.path());
    RestartEngine();
    PlayerPrefs::SetInt("coins", 1);
    RunFrames(1);
    if (c.withBackup) {
      PlayerPrefs::SetInt("coins", 2);
      RunFrames(1);
    } else {
      // Removing a file that isn't there is no error, so this holds whether or not the first write
      // made a backup.
      fs::remove(dataFolder() / "prefs.json.bak");
    }
    engine().Shutdown();
    // Cut off inside a nested string, as a write that stopped midway would leave it.
    const std::string damaged = "{\"coins\": 2, \"SAVE_GAME_DATA\": \"{\\\"ruma\\\":";
    WriteRaw(dataFolder() / "prefs.json", damaged);

    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), c.coinsAfter);
    // A change is needed to make the store write over the damaged file; the copy must have been
    // made by then.
    PlayerPrefs::SetInt("gems", 5);
    RunFrames(1);
    engine().Shutdown();
    const auto aside = KeptAside("prefs.json");
    // Exactly one copy: neither the rewrite nor the shutdown may add another.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(aside[0]), damaged);  // byte for byte
    // accept only checks the syntax; the relaunch that follows checks the content.
    EXPECT_TRUE(nlohmann::json::accept(*engine::ReadWholeFile(dataFolder() / "prefs.json")));
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 5);
  }
}

TEST_F(StoredPreferences, AnImpossibleDataFolderLogsOnceAndRetriesWithGrowingWaits) {
  PlayerPrefs::SetInt("coins", 1);
  MakeDataFolderImpossible();
  RunFor(10.0);  // 300 frames, each ending with changes not yet written
  // Four tries fail within the 10 s, but only the first may log an error.
  EXPECT_EQ(ErrorLinesWith("preferences"), 1);
  EXPECT_TRUE(PlayerPrefs::LastSaveFailed());

  // Tries came at 0, 1, 3 and 7 s; the next is at 15 s, not at the next frame.
  RestoreDataFolder();
  RunFrames(1);
  EXPECT_FALSE(fs::exists(dataFolder() / "prefs.json"));
  // The folder is back at 10 s and up to 180 frames, 6 s, are allowed, which reaches past the try
  // due at 15 s. The waits double: 1, 2, 4, then 8 s.
  EXPECT_TRUE(RunUntil([&] { return fs::exists(dataFolder() / "prefs.json"); }, 30 * 6));
  EXPECT_NEAR(engine().time().realtimeSinceStartup, 15.0, 0.25);  // game time: each try lands on a frame
  EXPECT_FALSE(PlayerPrefs::LastSaveFailed());
  EXPECT_TRUE(LogContains("Preferences saved again"));

  // An explicit save tries at once, whatever the waits.
  MakeDataFolderImpossible();
  PlayerPrefs::SetInt("coins", 2);
  EXPECT_FALSE(PlayerPrefs::Save());
  RestoreDataFolder();
  // The failed save just before must not put this one off.
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(StoredPreferences, AFinalSaveThatFailsIsReported) {
  PlayerPrefs::SetInt("coins", 1);
  RunFrames(1);
  EXPECT_FALSE(PlayerPrefs::LastSaveFailed());
  // Leaves a change in memory that only the flush at shutdown can still write.
  PlayerPrefs::SetInt("coins", 2);
  MakeDataFolderImpossible();
  engine().Shutdown();
  // The flag has to stay readable after the engine has shut down.
  EXPECT_TRUE(PlayerPrefs::LastSaveFailed());
  EXPECT_TRUE(LogContains("[error] Preferences were not saved at quit"));
  RestoreDataFolder();
}

TEST_F(StoredPreferences, TextThatIsNotUtf8IsStoredWithReplacementsAndNeverStopsAFlush) {
  struct Case {
    const char* what;
    std::string text;
    // One U+FFFD stands for each longest piece that could have begun a valid sequence, otherwise
    // for each byte. So e2 82, merely cut short, gives one, while c0 af gives two because c0 can't
    // start a sequence at all.
    std::string stored;
  };
  const std::string replacement = "\xef\xbf\xbd";
  const std::vector<Case> cases = {
      {"valid two to four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"stray byte", "ab\xff", "ab" + replacement},
      {"cut-short sequence", "\xe2\x82", replacement},
      {"overlong slash", "\xc0\xaf", replacement + replacement},
      {"surrogate", "\xed\xa0\x80", replacement + replacement + replacement},
      {"past U+10FFFF", "\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},
  };
  // Each way the file gets written: end of frame, Save, the quit flush, the store's destructor.
  const std::vector<std::pair<const char*, std::function<void()>>> flushes = {
      {"end of frame", [&] { RunFrames(1); }},
      {"save", [] { PlayerPrefs::Save(); }},
      {"quit", [&] { engine().Shutdown(); }},
      {"destructor", [] {}},
  };
  for (const auto& [how, flush] : flushes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(how) + ": " + c.what);
      PlayerPrefs::SetString("name", c.text);
      PlayerPrefs::SetString("key \xfe", "v");
      // Read before the flush: the replacement happens when the value is set, so memory and file
      // agree. The JSON library throws by default when asked to write invalid UTF-8.
      EXPECT_EQ(PlayerPrefs::GetString("name"), c.stored);
      flush();
      // For the "destructor" entry, whose flush does nothing, this restart alone has to get the
      // values to disk.
      RestartEngine();
      EXPECT_EQ(PlayerPrefs::GetString("name"), c.stored);
      // Keys are cleaned the same way when set and when looked up, so the raw spelling and the
      // replaced one reach the same entry.
      EXPECT_EQ(PlayerPrefs::GetString("key \xfe"), "v");
      EXPECT_TRUE(PlayerPrefs::HasKey("key " + replacement));
    }
  }
}

TEST_F(StoredPreferences, HandEditedValuesReadAsTheFallbackAndAreKept) {
  // Shut down first, so that the running store can't write over the hand-made file.
  engine().Shutdown();
  WriteRaw(dataFolder() / "prefs.json",
           R"({"big": 3000000000, "low": -3000000000, "half": 2.5, "huge": 1e300, "list": [1, 2], "flag": true})");
  RestartEngine();
  for (const char* key : {"big", "low", "half", "list", "flag"}) EXPECT_EQ(PlayerPrefs::GetInt(key, -7), -7) << key;
  // 1e300 is a valid double but lies beyond the range of float.
  EXPECT_EQ(PlayerPrefs::GetFloat("huge", -7.0f), -7.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("half"), 2.5f);
  EXPECT_EQ(PlayerPrefs::KindOf("list"), PlayerPrefs::Kind::Other);
  // The kind describes the stored number, not whether it fits: "big" counts as Int although GetInt
  // gives the fallback for it.
  EXPECT_EQ(PlayerPrefs::KindOf("big"), PlayerPrefs::Kind::Int);
  EXPECT_EQ(PlayerPrefs::KindOf("none"), PlayerPrefs::Kind::Absent);
  EXPECT_EQ(PlayerPrefs::GetValueAsJson("list"), "[1,2]");
  // Forces the whole file to be written again, including entries that the getters can't read.
  PlayerPrefs::SetInt("coins", 3);
  RunFrames(1);
  RestartEngine();
  EXPECT_EQ(PlayerPrefs::GetValueAsJson("list"), "[1,2]");  // not dropped by the rewrite
}

TEST_F(StoredPreferences, DeviceIdIsAStableNonEmptyUuid) {
  const std::string id = engine::Device::UniqueId();
  // The text form of a UUID: 32 hex digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  RestartEngine();
  EXPECT_EQ(engine::Device::UniqueId(), id);
  // Empties the current copy; an empty id must not be taken as valid at the next launch.
  std::ofstream(dataFolder() / "device_id") << "";
  RestartEngine();
  EXPECT_EQ(engine::Device::UniqueId().size(), 36u);
}

TEST_F(StoredPreferences, DeviceIdIsKeptTwiceAndADamagedCopyIsKeptAside) {
  const std::string id = engine::Device::UniqueId();
  EXPECT_EQ(engine::ReadWholeFile(dataFolder() / "device_id"), id + "\n");
  EXPECT_EQ(engine::ReadWholeFile(dataFolder() / "device_id.bak"), id + "\n");

  struct Case {
    const char* what;
    // Files to overwrite with garbage; an empty list means that device_id is deleted instead.
    std::vector<const char*> damaged;
    bool sameId;
  };
  const Case cases[] = {
      {"current damaged", {"device_id"}, true},
      {"backup damaged", {"device_id.bak"}, true},
      {"current deleted", {}, true},
      {"both damaged", {"device_id", "device_id.bak"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew each round, so a case that changes the id does not upset the one after it.
    const std::string before = engine::Device::UniqueId();
    engine().Shutdown();
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      // Clears copies kept aside in earlier rounds, so that the count of one below speaks for this
      // round alone.
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) fs::remove(entry.path());
    }
    if (c.damaged.empty()) fs::remove(dataFolder() / "device_id");
    for (const char* file : c.damaged) WriteRaw(dataFolder() / file, "garbled-id");
    RestartEngine();
    const std::string after = engine::Device::UniqueId();
    // One good copy is enough to keep the id; with both damaged, a different one must be made.
    EXPECT_EQ(after == before, c.sameId);
    EXPECT_EQ(after.size(), 36u);
    // Whichever copy was lost, both hold the current id again after the relaunch, so the next
    // damage can be survived too.
    EXPECT_EQ(engine::ReadWholeFile(dataFolder() / "device_id"), after + "\n");
    EXPECT_EQ(engine::ReadWholeFile(dataFolder() / "device_id.bak"), after + "\n");
    for (const char* file : c.damaged) {
      const auto aside = KeptAside(file);
      ASSERT_EQ(aside.size(), 1u) << file;
      EXPECT_EQ(engine::ReadWholeFile(aside[0]), "garbled-id");
    }
  }
}

}  // namespace
