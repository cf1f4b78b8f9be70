#pragma once
// Test fixture: a fresh headless engine per test, made by the game's engine
// factory (the systems a player's run has, with the null video and audio
// back ends), with its own empty data folder, the fixed 1/30 s frame and a
// seeded random source. Settings, scenes, tables and the other run state
// start afresh with every engine: a test never saves and restores them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/connection.h"
#include "engine/core/engine.h"
#include "tests/support/closed_port.h"

namespace testsupport {

/// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class HeadlessEngineTest : public ::testing::Test {
 protected:
  HeadlessEngineTest();
  ~HeadlessEngineTest() override;

  /// Ends the running engine and starts a new one on the same data folder (a relaunch).
  void RestartEngine();
  /// Ends the running engine, empties the data folder and starts a new engine (a fresh install).
  void ReinstallEngine();
  /// The shipped settings with every outside service's address on a refused local port, so a
  /// test that boots the game (which starts its services) never reaches out. Each engine starts
  /// from these until UseSettings.
  [[nodiscard]] nlohmann::json ShippedSettingsOffline() const;
  /// App settings for this engine and every restart (the next test starts from the shipped ones).
  void UseSettings(const nlohmann::json& settings);
  /// The data/ folder for this engine and every restart (the next test starts from the built-in one).
  void UseResourceRoot(const std::filesystem::path& root);
  void RunFrames(int frames);
  /// Runs whole frames until at least `seconds` of game time have passed.
  void RunFor(double seconds);
  /// Runs frames until `condition` holds or `maxFrames` ran; true when it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 3000);

  [[nodiscard]] engine::Engine& engine() { return *engine_; }
  [[nodiscard]] const std::filesystem::path& dataFolder() const { return data_.path(); }

  /// Every log line written since the test began, with its level prefix.
  [[nodiscard]] const std::vector<std::string>& logLines() const { return *logLines_; }
  [[nodiscard]] bool LogContains(const std::string& text) const;
  /// The error lines of the game, leaving out the ads SDK's switchable diagnostic log ("Google: "),
  /// which the game's start-up turns on and which writes some of its progress at error level.
  [[nodiscard]] std::vector<std::string> GameErrorLines() const;

  static constexpr std::uint32_t kSeed = 12345;

 private:
  engine::EngineSettings Settings() const;
  TempFolder data_;
  ClosedPort downServices_;  // where the outside services' addresses point by default
  TempFolder files_;         // the fixture's own files: the settings given by UseSettings
  std::filesystem::path settingsFile_;
  std::filesystem::path resourceRoot_;
  std::shared_ptr<std::vector<std::string>> logLines_ = std::make_shared<std::vector<std::string>>();
  engine::Connection logListener_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
