#include "engine/platform/player_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kFirstRetrySeconds = 1.0;
constexpr double kLongestRetrySeconds = 60.0;

std::filesystem::path PrefsFile(const std::filesystem::path& folder) { return folder / "prefs.json"; }

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int length = 4;
    std::uint32_t point = c & 0x07u;
    std::uint32_t least = 0x10000;
    if ((c & 0xe0) == 0xc0) {
      length = 2;
      point = c & 0x1fu;
      least = 0x80;
    } else if ((c & 0xf0) == 0xe0) {
      length = 3;
      point = c & 0x0fu;
      least = 0x800;
    } else if ((c & 0xf8) != 0xf0) {
      return false;
    }
    if (i + static_cast<size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xc0) != 0x80) return false;
      point = (point << 6) | (next & 0x3fu);
    }
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

// The text as it can be stored: bad sequences become U+FFFD, as the JSON writer replaces them.
std::string StorableText(std::string_view text, std::string_view key) {
  if (IsUtf8(text)) return std::string(text);
  Log::Warning("Preference " + Json(std::string(key)).dump(-1, ' ', false, Json::error_handler_t::replace) +
               " holds text that is not UTF-8; its bad bytes are stored as U+FFFD");
  const std::string written = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Json::parse(written).get<std::string>();
}

std::string Key(std::string_view key) { return StorableText(key, key); }

std::optional<Json> ParsePrefs(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  try {
    Json parsed = Json::parse(*text);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;  // values of other types stay as they are: they read as the fallback
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// The engine's preference store: loaded when the engine starts, flushed at frame end.
class PrefsStore {
 public:
  explicit PrefsStore(Engine& engine) : engine_(engine), file_(PrefsFile(engine.settings().persistentDataPath)) {
    Load();
    endOfFrameHook_ = engine_.AddHook(FramePhase::EndOfFrame, [this] {
      if (dirty_ && Now() >= retryAt_) Flush();
    });
    // At quit the file is written even when unchanged, so a first run leaves one behind.
    quitHook_ = engine_.AddHook(FramePhase::Quit, [this] {
      std::error_code ec;
      if (!dirty_ && std::filesystem::exists(file_, ec)) return;
      if (!Flush()) Log::Error("Preferences were not saved at quit; the latest changes are lost");
    });
  }
  ~PrefsStore() {
    if (dirty_) Flush();
  }
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  Json values = Json::object();
  void Touch() { dirty_ = true; }

  /// Writes now; never throws (it runs from frame hooks and the destructor).
  bool Flush() {
    if (engine_.settings().persistentDataPath.empty()) {
      dirty_ = false;  // no data folder: preferences live in memory only
      return true;
    }
    WriteOutcome written;
    try {
      const std::string text = values.dump(-1, ' ', false, Json::error_handler_t::replace);
      written = WriteFileAtomically(file_, text, currentFileGood_ ? BackupPathOf(file_) : std::filesystem::path());
    } catch (const std::exception& e) {
      written.error = std::string("Cannot write the preferences: ") + e.what();
    }
    if (written) {
      if (failing_) Log::Info("Preferences saved again to " + file_.string());
      dirty_ = false;
      failing_ = false;
      currentFileGood_ = true;
      retryDelay_ = 0.0;
      return true;
    }
    if (!failing_) Log::Error(written.error + " (preferences; retrying with growing waits)");
    failing_ = true;
    retryDelay_ = retryDelay_ == 0.0 ? kFirstRetrySeconds : std::min(retryDelay_ * 2.0, kLongestRetrySeconds);
    retryAt_ = Now() + retryDelay_;
    return false;
  }
  [[nodiscard]] bool lastSaveFailed() const { return failing_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  [[nodiscard]] double Now() const { return engine_.time().realtimeSinceStartup; }

  void Load() {
    if (engine_.settings().persistentDataPath.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
      if (auto backup = LoadBackup()) values = *backup;
      return;
    }
    if (auto parsed = ParsePrefs(file_)) {
      values = *parsed;
      currentFileGood_ = true;
      return;
    }
    // The damaged file is copied aside before anything can be written over it.
    const auto aside = KeepAside(file_);
    auto backup = LoadBackup();
    Log::Error("Preferences file " + file_.string() + " is damaged" +
               (aside ? "; kept as " + aside->filename().string() : std::string()) +
               (backup ? "; using its last good copy" : "; starting empty"));
    if (backup) values = *backup;
    dirty_ = true;  // rewrite a sound current file from what we kept
  }
  std::optional<Json> LoadBackup() {
    const auto backup = BackupPathOf(file_);
    auto parsed = ParsePrefs(backup);
    std::error_code ec;
    if (!parsed && std::filesystem::exists(backup, ec)) (void)KeepAside(backup);
    return parsed;
  }

  Engine& engine_;
  std::filesystem::path file_;
  bool dirty_ = false;
  bool currentFileGood_ = false;
  bool failing_ = false;     // the latest write failed
  double retryDelay_ = 0.0;  // seconds until the next end-of-frame try, doubling
  double retryAt_ = 0.0;
  Connection endOfFrameHook_;
  Connection quitHook_;
};

}  // namespace

SystemHandle MakePreferencesSystem(Engine& engine) { return MakeSystem<PrefsStore>(engine); }

namespace {
PrefsStore& Store() { return Engine::Current().Service<PrefsStore>(); }

const Json* Find(std::string_view key) {
  const auto& values = Store().values;
  auto it = values.find(Key(key));
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

PlayerPrefs::Kind PlayerPrefs::KindOf(std::string_view key) {
  const Json* value = Find(key);
  if (value == nullptr) return Kind::Absent;
  if (value->is_string()) return Kind::String;
  if (value->is_number_integer()) return Kind::Int;
  if (value->is_number_float()) return Kind::Float;
  return Kind::Other;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (Store().values.erase(Key(key)) > 0) Store().Touch();
}

void PlayerPrefs::DeleteAll() {
  Store().values = Json::object();
  Store().Touch();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Find(key);
  if (value == nullptr || !value->is_string()) return std::string(fallback);
  return value->get<std::string>();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  const Json* value = Find(key);
  if (value == nullptr) return fallback;
  if (value->is_number_unsigned()) {
    const auto v = value->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
  }
  if (value->is_number_integer()) {
    const auto v = value->get<std::int64_t>();
    const bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : fallback;
  }
  return fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  const Json* value = Find(key);
  if (value == nullptr || !value->is_number_float()) return fallback;
  const double v = value->get<double>();
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return fallback;
  return static_cast<float>(v);
}

std::string PlayerPrefs::GetValueAsJson(std::string_view key) {
  const Json* value = Find(key);
  return value == nullptr ? std::string() : value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().values[Key(key)] = StorableText(value, key);
  Store().Touch();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store().values[Key(key)] = value;
  Store().Touch();
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().values[Key(key)] = static_cast<double>(value);
  Store().Touch();
}

bool PlayerPrefs::Save() { return Store().Flush(); }

bool PlayerPrefs::LastSaveFailed() {
  if (!Engine::HasCurrent()) return false;
  const PrefsStore* store = Engine::Current().FindService<PrefsStore>();
  return store != nullptr && store->lastSaveFailed();
}

std::filesystem::path PlayerPrefs::FilePath() { return Store().file(); }

}  // namespace engine
