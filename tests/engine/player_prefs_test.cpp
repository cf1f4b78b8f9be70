/*
 * Checks that preferences and the device id, both kept as files in the data folder, come back
 * after the engine restarts, and that a damaged file does not lose them all. Values sit in memory
 * until a frame ends, so tests run a frame before looking at or damaging the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::PlayerPrefs;
using testsupport::HeadlessEngineTest;
using StoredPreferences = HeadlessEngineTest;

TEST_F(StoredPreferences, TypedValuesSurviveARelaunch) {
  PlayerPrefs::SetString("name", "ruma");
  PlayerPrefs::SetInt("coins", 42);
  PlayerPrefs::SetFloat("volume", 0.5f);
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
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json"));
  RunFrames(1);
  std::ifstream in(dataFolder() / "prefs.json");
  auto json = nlohmann::json::parse(in);
  EXPECT_EQ(json["SAVE_GAME_DATA"], "{}");
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json.tmp"));
}

TEST_F(StoredPreferences, DamagedFileFallsBackToTheLastGoodCopy) {
  PlayerPrefs::SetInt("coins", 1);
  RunFrames(1);
  PlayerPrefs::SetInt("coins", 2);
  RunFrames(1);
  // Shut down first, so that the engine cannot write over the damage. The second save kept the
  // first as a backup, which is why 1 comes back rather than 2.
  engine().Shutdown();
  // A torn write: the current file is cut short.
  std::filesystem::resize_file(dataFolder() / "prefs.json", 5);
  RestartEngine();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
  EXPECT_TRUE(LogContains("damaged"));
}

TEST_F(StoredPreferences, DeviceIdIsAStableNonEmptyUuid) {
  const std::string id = engine::Device::UniqueId();
  EXPECT_EQ(id.size(), 36u);
  RestartEngine();
  EXPECT_EQ(engine::Device::UniqueId(), id);
  // Opening the file for output empties it; the next launch then has to make a new 36-character
  // id.
  std::ofstream(dataFolder() / "device_id") << "";
  RestartEngine();
  EXPECT_EQ(engine::Device::UniqueId().size(), 36u);
}

}  // namespace
