/*
 * Writes preference values together with a hash of their text, and on reading recomputes that hash
 * before handing the value out. Setters store the plain value first and then go through
 * SaveEncryption; getters read the plain value and go through CheckEncryption. Both sides build
 * the hashed text with CheckText, so the type tag, value text, device part, private key and salt
 * must be the same at write and read time. A mismatch shows up only as the caller's default, not
 * as an error.
 */
#include "foundation/save/checked_preferences.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"

namespace fighter {
namespace {

constexpr std::string_view kSettingsSection = "checked_preferences";
constexpr std::string_view kIntTag = "int";
constexpr std::string_view kFloatTag = "float";
constexpr std::string_view kStringTag = "KFiN3Nqw";
constexpr int kSaltCount = 4;

// A function-local static is built on first use, so code running during static initialisation can
// already reach it.
std::string& DeviceId() {
  static std::string id;
  return id;
}

struct CheckSecrets {
  std::string privateKey;
  std::array<std::string, kSaltCount> salts;
};

// Read from the settings on every use, so a settings reload takes effect.
CheckSecrets Secrets() {
  CheckSecrets secrets;
  const auto& section = engine::AppSettings::Section(kSettingsSection);
  bool complete = false;
  if (auto key = section.find("private_key"); key != section.end() && key->is_string()) {
    secrets.privateKey = key->get<std::string>();
    auto salts = section.find("salts");
    if (salts != section.end() && salts->is_array() && salts->size() == kSaltCount) {
      // Complete means a non-empty key and four non-empty text salts. One bad salt clears the
      // flag, but the loop still fills in the others.
      complete = !secrets.privateKey.empty();
      for (int i = 0; i < kSaltCount; ++i) {
        const auto& salt = (*salts)[static_cast<size_t>(i)];
        if (salt.is_string()) secrets.salts[static_cast<size_t>(i)] = salt.get<std::string>();
        complete = complete && salt.is_string() && !secrets.salts[static_cast<size_t>(i)].empty();
      }
    }
  }
  // Secrets runs for every check made or tested, so the flag limits the error to one per process.
  static bool reported = false;
  if (!complete && !reported) {
    reported = true;
    engine::Log::Error(
        "CheckedPreferences: settings section \"checked_preferences\" needs \"private_key\" and four \"salts\"; "
        "stored values are checked without them");
  }
  return secrets;
}

// Joins the parts with underscores as device, type, private key, salt, value. For device "D" and
// the int 250 the text starts "D_int_" and ends "_250". Changing the order, a separator or a type
// tag makes every check already stored fail.
std::string CheckText(const CheckSecrets& secrets, int salt, std::string_view type, std::string_view value) {
  std::string text = DeviceId();
  text += '_';
  text += type;
  text += '_';
  text += secrets.privateKey;
  text += '_';
  text += secrets.salts[static_cast<size_t>(salt)];
  text += '_';
  text += value;
  return text;
}

std::string CheckKey(std::string_view key) { return std::string(key) + std::string(CheckedPreferences::kCheckSuffix); }
std::string UsedKey(std::string_view key) { return std::string(key) + std::string(CheckedPreferences::kUsedKeySuffix); }

}  // namespace

std::string CheckedPreferences::Md5(std::string_view strToEncrypt) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // EVP_Digest returns 1 on success; failure gives an empty text, which CheckEncryption has to
  // reject itself.
  if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    engine::Log::Error("CheckedPreferences: MD5 digest failed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0xA7 becomes "a7", and the 16 digest bytes become 32 digits.
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0f];
  }
  return text;
}

std::string CheckedPreferences::FloatValueText(float value) {
  // Rounds down to whole thousandths: 1.2345 gives 1234, and -0.0015 gives -2 rather than -1.
  // Saving and checking both use this text, so they agree.
  const float scaled = std::floor(value * 1000.0f);
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof(text), scaled);
  return ec == std::errc() ? std::string(text, end) : std::string();
}

void CheckedPreferences::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
  // The index must stay within 0 to 3 because CheckText uses it on the salts without a test. It is
  // stored beside the check so that a read picks the same salt.
  const int salt = engine::Random::Range(0, kSaltCount);
  engine::PlayerPrefs::SetString(CheckKey(key), Md5(CheckText(Secrets(), salt, type, value)));
  engine::PlayerPrefs::SetInt(UsedKey(key), salt);
}

bool CheckedPreferences::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  const int salt = engine::PlayerPrefs::GetInt(UsedKey(key), 0);
  // The stored index can hold any int, so it is tested before it reaches the salt array.
  if (salt < 0 || salt >= kSaltCount) return false;
  const std::string checkKey = CheckKey(key);
  if (!engine::PlayerPrefs::HasKey(checkKey)) return false;
  const std::string expected = Md5(CheckText(Secrets(), salt, type, value));
  // A failed digest is empty and would equal an empty stored check, hence the first test.
  return !expected.empty() && engine::PlayerPrefs::GetString(checkKey) == expected;
}

void CheckedPreferences::SetInt(std::string_view key, int value) {
  engine::PlayerPrefs::SetInt(key, value);
  SaveEncryption(key, kIntTag, std::to_string(value));
}

void CheckedPreferences::SetFloat(std::string_view key, float value) {
  engine::PlayerPrefs::SetFloat(key, value);
  SaveEncryption(key, kFloatTag, FloatValueText(value));
}

void CheckedPreferences::SetString(std::string_view key, std::string_view value) {
  engine::PlayerPrefs::SetString(key, value);
  // Checked as stored: text that is not UTF-8 is stored with replacements.
  SaveEncryption(key, kStringTag, engine::PlayerPrefs::GetString(key));
}

int CheckedPreferences::GetInt(std::string_view key, int defaultValue) {
  // The 0 is only a placeholder for a missing entry; with no check stored either, the result is
  // defaultValue.
  const int stored = engine::PlayerPrefs::GetInt(key, 0);
  return CheckEncryption(key, kIntTag, std::to_string(stored)) ? stored : defaultValue;
}

float CheckedPreferences::GetFloat(std::string_view key, float defaultValue) {
  const float stored = engine::PlayerPrefs::GetFloat(key, 0.0f);
  return CheckEncryption(key, kFloatTag, FloatValueText(stored)) ? stored : defaultValue;
}

std::string CheckedPreferences::GetString(std::string_view key, std::string_view defaultValue) {
  std::string stored = engine::PlayerPrefs::GetString(key, "");
  return CheckEncryption(key, kStringTag, stored) ? stored : std::string(defaultValue);
}

bool CheckedPreferences::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

void CheckedPreferences::DeleteKey(std::string_view key) {
  engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::DeleteKey(CheckKey(key));
  engine::PlayerPrefs::DeleteKey(UsedKey(key));
}

// Set this before the first read or write: values checked under another id read as defaults until
// they are written again.
void CheckedPreferences::SetDeviceID(std::string_view value) { DeviceId() = std::string(value); }

}  // namespace fighter
