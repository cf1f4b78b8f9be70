#pragma once
// Stored preferences: a flat map of key to text, int or float, kept in
// <data folder>/prefs.json. Changes are written at the end of the frame in
// which they happen (and on Save and at quit) by temp file, flush, rename,
// with the previous good file kept as prefs.json.bak; a torn or damaged file
// falls back to that copy.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = "");
  [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  /// Writes pending changes now.
  static void Save();
  /// The file the preferences live in.
  [[nodiscard]] static std::filesystem::path FilePath();
};

class Engine;
struct SystemHandle;
/// The engine's preferences system (declared in the engine's system list).
[[nodiscard]] SystemHandle MakePreferencesSystem(Engine& engine);

}  // namespace engine
