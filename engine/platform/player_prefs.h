#pragma once
// Stored preferences: a flat map of key to text, int or float, kept in
// <data folder>/prefs.json. Changes are written at the end of the frame in
// which they happen (and on Save and at quit) by temp file, flush, rename,
// with the previous good file kept as prefs.json.bak; a torn or damaged file
// falls back to that copy, and the damaged file itself is first kept aside
// beside it (prefs.json.damaged-<date>), never written over.
//
// A write that fails (an unwritable or impossible data folder) is logged once;
// the end-of-frame retries then wait 1 s, 2 s, 4 s ... up to a minute between
// tries. Save and the quit flush always try at once. LastSaveFailed tells
// whether the latest write failed, so a run can report lost changes.
//
// Texts and keys that are not valid UTF-8 are stored with each bad sequence
// replaced by U+FFFD (logged), so what is read back is what the file holds.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  /// What a key holds. Values of other JSON types come only from a file edited by hand;
  /// they are kept as they are and read as the fallback.
  enum class Kind { Absent, String, Int, Float, Other };

  [[nodiscard]] static bool HasKey(std::string_view key);
  [[nodiscard]] static Kind KindOf(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// The fallback also for a stored number that is not an int (2.5, 1e10).
  [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
  /// The stored value of any kind as JSON text; "" when absent. For keeping a value aside.
  [[nodiscard]] static std::string GetValueAsJson(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  /// Writes pending changes now; false when the write failed (logged once per run of failures).
  static bool Save();
  /// True when the latest write of the file failed, so changes are not on disk. False
  /// before the preferences are first used and when there is no data folder.
  [[nodiscard]] static bool LastSaveFailed();
  /// The file the preferences live in.
  [[nodiscard]] static std::filesystem::path FilePath();
};

class Engine;
struct SystemHandle;
/// The engine's preferences system (declared in the engine's system list).
[[nodiscard]] SystemHandle MakePreferencesSystem(Engine& engine);

}  // namespace engine
