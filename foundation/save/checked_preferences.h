#pragma once
// Stored preference values with a keyed MD5 check beside them, so a value
// changed outside the game reads back as the caller's default. For a key K
// the store holds K (the plain value), K + "_encryption_check" (32 hex
// digits) and K + "_used_key" (which of the four salts made the check).
//
// The private key and the salts are deployment secrets: they come from the
// "checked_preferences" section of the settings ("private_key", "salts": four
// texts), never from the code.

#include <string>
#include <string_view>

namespace fighter {

class CheckedPreferences {
 public:
  static constexpr std::string_view kCheckSuffix = "_encryption_check";
  static constexpr std::string_view kUsedKeySuffix = "_used_key";

  /// Write the plain value, then its check.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// The stored value when its check holds, else `defaultValue`.
  [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  /// Whether the plain entry exists; the check is not consulted.
  [[nodiscard]] static bool HasKey(std::string_view key);
  /// Deletes the plain entry, its check and its salt index.
  static void DeleteKey(std::string_view key);
  /// The device part mixed into every check (empty unless set).
  static void SetDeviceID(std::string_view value);

  /// Stores the check of `value` (already in its value-text form) under a randomly chosen salt.
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  /// Whether the stored check matches `value` with the stored salt index.
  [[nodiscard]] static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
  /// MD5 of the UTF-8 text as 32 lower-case hexadecimal digits.
  [[nodiscard]] static std::string Md5(std::string_view strToEncrypt);

  /// Value text of a float: floor(value * 1000) written as a float's shortest text.
  [[nodiscard]] static std::string FloatValueText(float value);
};

}  // namespace fighter
