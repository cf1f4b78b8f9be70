#pragma once
// Test fixture: a fresh headless engine per test, with its own empty data
// folder, the fixed 1/30 s frame and a seeded random source.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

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

  static constexpr std::uint32_t kSeed = 12345;

 private:
  engine::EngineSettings Settings() const;
  TempFolder data_;
  std::shared_ptr<std::vector<std::string>> logLines_ = std::make_shared<std::vector<std::string>>();
  int logListener_ = 0;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
