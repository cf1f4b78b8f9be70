#pragma once
// Deployment settings (service addresses, ids, tokens, store links): one JSON
// object from data/settings.json, or from a file named on the command line.
// Each subsystem reads its own section; missing values take the caller's default,
// and a value of the wrong type does too, with one warning naming the key.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AppSettings {
 public:
  /// Loads settings from `file`; false (logged with the file's name and, for a syntax
  /// error, its line and column, never its text) when it is absent or does not parse.
  /// The settings held before stay.
  static bool LoadFrom(const std::filesystem::path& file);
  /// Loads data/settings.json under the resource root.
  static bool LoadDefault();
  /// Replaces every setting (tests).
  static void Set(nlohmann::json settings);

  [[nodiscard]] static const nlohmann::json& All();
  /// The object under `section`, or an empty object.
  [[nodiscard]] static const nlohmann::json& Section(std::string_view section);
  [[nodiscard]] static std::string GetString(std::string_view section, std::string_view key, std::string_view fallback);
  [[nodiscard]] static int GetInt(std::string_view section, std::string_view key, int fallback);
  [[nodiscard]] static bool GetBool(std::string_view section, std::string_view key, bool fallback);
};

}  // namespace engine
