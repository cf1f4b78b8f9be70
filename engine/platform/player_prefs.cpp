#include "engine/platform/player_prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::filesystem::path PrefsFile(const std::filesystem::path& folder) { return folder / "prefs.json"; }

std::optional<Json> ParsePrefs(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  try {
    Json parsed = Json::parse(*text);
    if (!parsed.is_object()) return std::nullopt;
    // Only text and numbers are preferences; anything else is dropped.
    Json clean = Json::object();
    for (auto& [key, value] : parsed.items()) {
      if (value.is_string() || value.is_number()) clean[key] = value;
    }
    return clean;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// The engine's preference store: loaded when the engine starts, flushed at frame end.
class PrefsStore {
 public:
  explicit PrefsStore(Engine& engine) : engine_(engine), file_(PrefsFile(engine.settings().persistentDataPath)) {
    Load();
    endOfFrameHook_ = engine_.AddHook(FramePhase::EndOfFrame, [this] { if (dirty_) Flush(); });
    // At quit the file is written even when unchanged, so a first run leaves one behind.
    quitHook_ = engine_.AddHook(FramePhase::Quit, [this] {
      std::error_code ec;
      if (dirty_ || !std::filesystem::exists(file_, ec)) Flush();
    });
  }
  ~PrefsStore() {
    if (dirty_) Flush();
  }

  Json values = Json::object();
  void Touch() { dirty_ = true; }

  void Flush() {
    if (engine_.settings().persistentDataPath.empty()) {
      dirty_ = false;  // no data folder: preferences live in memory only
      return;
    }
    if (WriteFileAtomically(file_, values.dump(), /*keepBackup=*/currentFileGood_)) {
      dirty_ = false;
      currentFileGood_ = true;
    }
  }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  void Load() {
    if (engine_.settings().persistentDataPath.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
      auto backup = LoadBackup();
      if (backup) values = *backup;
      return;
    }
    if (auto parsed = ParsePrefs(file_)) {
      values = *parsed;
      currentFileGood_ = true;
      return;
    }
    Log::Error("Preferences file " + file_.string() + " is damaged; using its last good copy");
    if (auto backup = LoadBackup()) values = *backup;
    dirty_ = true;  // rewrite a sound current file from what we kept
  }
  std::optional<Json> LoadBackup() {
    std::filesystem::path backup = file_;
    backup += ".bak";
    return ParsePrefs(backup);
  }

  Engine& engine_;
  std::filesystem::path file_;
  bool dirty_ = false;
  bool currentFileGood_ = false;
  Connection endOfFrameHook_;
  Connection quitHook_;
};

}  // namespace

SystemHandle MakePreferencesSystem(Engine& engine) { return MakeSystem<PrefsStore>(engine); }

namespace {
PrefsStore& Store() { return Engine::Current().Service<PrefsStore>(); }
}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Store().values.contains(std::string(key)); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (Store().values.erase(std::string(key)) > 0) Store().Touch();
}

void PlayerPrefs::DeleteAll() {
  Store().values = Json::object();
  Store().Touch();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  const auto& values = Store().values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  const auto& values = Store().values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  const auto& values = Store().values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_number_float()) return fallback;
  return it->get<float>();
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().values[std::string(key)] = std::string(value);
  Store().Touch();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store().values[std::string(key)] = value;
  Store().Touch();
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().values[std::string(key)] = static_cast<double>(value);
  Store().Touch();
}

void PlayerPrefs::Save() { Store().Flush(); }

std::filesystem::path PlayerPrefs::FilePath() { return Store().file(); }

}  // namespace engine
