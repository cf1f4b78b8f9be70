/*
 * Builds each test's engine from a settings file, a data folder and a resource root that the
 * fixture holds, so a restart can repeat the same setup. The constructor attaches the log listener
 * first, then writes the offline settings, then makes the engine. UseSettings and UseResourceRoot
 * change both the stored values and the live state, and the Run methods step the engine frame by
 * frame.
 */
#include "tests/support/headless_engine.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/app_settings.h"
#include "game/engine_factory.h"

namespace testsupport {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  // The process id separates test programs running in parallel, and the counter separates folders
  // within one process.
  path_ = base / ("fighter-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                  std::to_string(entropy()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

HeadlessEngineTest::HeadlessEngineTest() {
  // The lambda holds its own shared reference to the lines.
  auto lines = logLines_;
  logListener_ = engine::Log::AddListener([lines](engine::LogLevel level, const std::string& text) {
    const char* prefix = level == engine::LogLevel::Error     ? "[error] "
                         : level == engine::LogLevel::Warning ? "[warning] "
                                                              : "";
    lines->push_back(prefix + text);
  });
  // Must come before the engine is made, since Settings() passes on the settingsFile_ path set
  // here.
  UseSettings(ShippedSettingsOffline());
  engine_ = fighter::MakeGameEngine(Settings());
}

HeadlessEngineTest::~HeadlessEngineTest() {
  // The engine goes first, so that lines logged while it shuts down still reach the listener.
  engine_.reset();
  logListener_.Disconnect();
}

engine::EngineSettings HeadlessEngineTest::Settings() const {
  engine::EngineSettings settings;
  settings.headless = true;
  settings.fixedDeltaTime = 1.0 / 30.0;
  settings.persistentDataPath = data_.path();
  settings.seed = kSeed;
  settings.settingsFile = settingsFile_;
  settings.resourcePath = resourceRoot_;
  return settings;
}

nlohmann::json HeadlessEngineTest::ShippedSettingsOffline() const {
  nlohmann::json settings = nlohmann::json::object();
  std::ifstream in(std::filesystem::path(FIGHTER_DATA_DIR) / "settings.json");
  // With exceptions off, bad JSON gives a discarded value, which the next check replaces with an
  // empty object.
  if (in) settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) settings = nlohmann::json::object();
  // HTTPS, so no client warns about plain text; the connection is refused before any TLS.
  const std::string down = "https://127.0.0.1:" + std::to_string(downServices_.Port());
  const struct {
    const char* section;
    const char* key;
    const char* path;
  } services[] = {
      {"ads_sdk", "config_url", "/config"},       {"ads_sdk", "qx_server", ""},
      {"analytics", "collect_url", "/collect"},   {"social", "graph_base_url", ""},
      {"ads_test", "config_url", "/test/config"},
  };
  for (const auto& service : services) settings[service.section][service.key] = down + service.path;
  return settings;
}

void HeadlessEngineTest::UseSettings(const nlohmann::json& settings) {
  settingsFile_ = files_.path() / "settings.json";
  std::ofstream(settingsFile_) << settings.dump(2);
  engine::AppSettings::Set(settings);
}

void HeadlessEngineTest::UseResourceRoot(const std::filesystem::path& root) {
  resourceRoot_ = root;
  engine::Resources::SetRoot(root);
}

void HeadlessEngineTest::RestartEngine() {
  // Destroys the old engine before the new one is made; assignment alone would have both alive at
  // once.
  engine_.reset();
  engine_ = fighter::MakeGameEngine(Settings());
}

void HeadlessEngineTest::ReinstallEngine() {
  engine_.reset();
  std::error_code ec;
  // Removes the entries but keeps the folder, whose path the next engine receives again.
  for (const auto& entry : std::filesystem::directory_iterator(data_.path(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
  engine_ = fighter::MakeGameEngine(Settings());
}

void HeadlessEngineTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void HeadlessEngineTest::RunFor(double seconds) {
  // The small tolerance absorbs rounding: 1.0 s at 1/30 s a frame takes 30 steps, even if the sum
  // lands just under 1.0.
  const double end = engine_->time().time + seconds - 1e-6;
  // Ends the loop after a million steps if game time stops advancing.
  int guard = 0;
  while (engine_->time().time < end && guard++ < 1000000) engine_->Step();
}

bool HeadlessEngineTest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine_->Step();
  }
  // Looks once more after the last step, so with maxFrames 3 the condition is tested up to four
  // times.
  return condition();
}

std::vector<std::string> HeadlessEngineTest::GameErrorLines() const {
  std::vector<std::string> errors;
  for (const auto& line : *logLines_) {
    if (line.starts_with("[error] ") && !line.starts_with("[error] Google: ")) errors.push_back(line);
  }
  return errors;
}

bool HeadlessEngineTest::LogContains(const std::string& text) const {
  for (const auto& line : *logLines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testsupport
