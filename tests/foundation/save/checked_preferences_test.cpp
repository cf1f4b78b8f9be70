/*
 * Checks how typed values are written through CheckedPreferences and read back with a digest that
 * guards them. A value is stored in PlayerPrefs as three entries: the plain value, the index of
 * the salt used, and an MD5 over device id, type, private key, salt and value. Tests write through
 * the checked calls, then look at or alter the raw entries, and read again. The private key and
 * the salts come from the application settings, which the tests share and therefore must put back
 * after changing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/platform/atomic_file.h"
#include "foundation/save/checked_preferences.h"
#include "tests/foundation/save/save_test_support.h"

namespace fighter {
namespace {

using engine::PlayerPrefs;

class CheckedPreferencesTest : public savetest::SaveStateTest {};

TEST_F(CheckedPreferencesTest, Md5GivesLowerCaseHexOfUtf8) {
  struct Case {
    std::string text;
    std::string digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // "é" in UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(CheckedPreferences::Md5(c.text), c.digest) << c.text;
}

TEST_F(CheckedPreferencesTest, CheckIsMd5OfDeviceTypeKeySaltAndValue) {
  // The queued number decides which salt the next write picks: 2 selects the salt beginning with
  // SALT2, and 2 is also what lands in the used_key entry. Queue it before the write, or the
  // expected digest cannot be known.
  engine::Random::QueueInts({2});
  CheckedPreferences::SetInt("keyruma", 150);
  EXPECT_EQ(PlayerPrefs::GetInt("keyruma"), 150);
  EXPECT_EQ(PlayerPrefs::GetInt("keyruma_used_key"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("keyruma_encryption_check"),
            CheckedPreferences::Md5(std::string("_int_") + savetest::kPrivateKey + "_SALT2CCCCCCCC_150"));

  CheckedPreferences::SetDeviceID("dev");
  engine::Random::QueueInts({0});
  CheckedPreferences::SetFloat("f", 1.2345f);
  // A float enters the digest as whole thousandths, so 1.2345 contributes 1234 and not its decimal
  // text. The device id goes in front of the type without a separator of its own; with an empty id
  // the text starts at "_int_" or "_float_".
  EXPECT_EQ(PlayerPrefs::GetString("f_encryption_check"),
            CheckedPreferences::Md5(std::string("dev_float_") + savetest::kPrivateKey + "_SALT0AAAAAAAA_1234"));
  // The id was set through a static call and is part of the digests, so it is emptied again before
  // the test ends.
  CheckedPreferences::SetDeviceID("");
}

TEST_F(CheckedPreferencesTest, EachTypeReadsBackWhatWasWritten) {
  CheckedPreferences::SetInt("i", 150);
  CheckedPreferences::SetInt("neg", -42);
  CheckedPreferences::SetFloat("f", 2.5f);
  CheckedPreferences::SetString("s", "héllo world");
  CheckedPreferences::SetString("bad", "ab\xff");  // not UTF-8: read back as stored, not as the default
  EXPECT_EQ(CheckedPreferences::GetInt("i", 7), 150);
  EXPECT_EQ(CheckedPreferences::GetInt("neg", 7), -42);
  EXPECT_FLOAT_EQ(CheckedPreferences::GetFloat("f", 7.0f), 2.5f);
  EXPECT_EQ(CheckedPreferences::GetString("s", "d"), "héllo world");

  // A relaunch reads the same values from storage.
  PlayerPrefs::Save();
  RestartEngine();
  EXPECT_EQ(CheckedPreferences::GetInt("i", 7), 150);
  EXPECT_FLOAT_EQ(CheckedPreferences::GetFloat("f", 7.0f), 2.5f);
  EXPECT_EQ(CheckedPreferences::GetString("s", "d"), "héllo world");
  // The lone byte FF is not valid UTF-8 and returns as EF BF BD, the encoding of U+FFFD. Getting
  // "d" here would mean that the digest no longer matched the text read back.
  EXPECT_EQ(CheckedPreferences::GetString("bad", "d"), "ab\xef\xbf\xbd");
}

TEST_F(CheckedPreferencesTest, TamperedEntriesReadAsTheDefault) {
  struct Case {
    const char* what;
    std::function<void()> tamper;
  };
  // The shifted salt index stays within 0 to 3, so that case can be caught only by the digest,
  // while 4 and -1 test the two ends of the range.
  const Case cases[] = {
      {"plain value changed", [] { PlayerPrefs::SetInt("k", 9999); }},
      {"plain value made text", [] { PlayerPrefs::SetString("k", "150"); }},
      {"check changed", [] { PlayerPrefs::SetString("k_encryption_check", std::string(32, '0')); }},
      {"check deleted", [] { PlayerPrefs::DeleteKey("k_encryption_check"); }},
      {"salt index changed", [] { PlayerPrefs::SetInt("k_used_key", (PlayerPrefs::GetInt("k_used_key") + 1) % 4); }},
      {"salt index out of range", [] { PlayerPrefs::SetInt("k_used_key", 4); }},
      {"salt index negative", [] { PlayerPrefs::SetInt("k_used_key", -1); }},
      {"private key changed in the settings",
       [] {
         auto settings = engine::AppSettings::All();
         settings["checked_preferences"]["private_key"] = "AnotherKey0123456789abcdefABCDEF";
         engine::AppSettings::Set(settings);
       }},
  };
  for (const auto& c : cases) {
    CheckedPreferences::SetInt("k", 150);
    // Proves the entry was readable just before the tampering, so the -1 below can only come from
    // the change made by the case.
    ASSERT_EQ(CheckedPreferences::GetInt("k", -1), 150);
    // Taken before the tampering because the last case replaces the settings, which rewriting the
    // key would not restore.
    const auto settings = engine::AppSettings::All();
    c.tamper();
    EXPECT_EQ(CheckedPreferences::GetInt("k", -1), -1) << c.what;
    engine::AppSettings::Set(settings);
  }
}

TEST_F(CheckedPreferencesTest, AbsentOrDeletedKeysReadAsTheDefault) {
  EXPECT_EQ(CheckedPreferences::GetInt("never", 5), 5);
  EXPECT_EQ(CheckedPreferences::GetInt("never"), 0);
  EXPECT_EQ(CheckedPreferences::GetString("never"), "");
  EXPECT_FALSE(CheckedPreferences::HasKey("never"));

  CheckedPreferences::SetInt("gone", 3);
  EXPECT_TRUE(CheckedPreferences::HasKey("gone"));
  CheckedPreferences::DeleteKey("gone");
  EXPECT_EQ(CheckedPreferences::GetInt("gone", 8), 8);
  // Deleting has to remove all three entries, not just the plain value.
  for (const char* key : {"gone", "gone_encryption_check", "gone_used_key"}) EXPECT_FALSE(PlayerPrefs::HasKey(key));
}

TEST_F(CheckedPreferencesTest, RewritesOfOneValueUseSeveralSaltsAndAllRead) {
  std::set<int> salts;
  std::set<std::string> checks;
  for (int i = 0; i < 32; ++i) {
    CheckedPreferences::SetInt("k", 150);
    salts.insert(PlayerPrefs::GetInt("k_used_key"));
    checks.insert(PlayerPrefs::GetString("k_encryption_check"));
    EXPECT_EQ(CheckedPreferences::GetInt("k", -1), 150);
  }
  EXPECT_GT(salts.size(), 1u);
  // Key and value stay the same, so the digest varies with the salt alone: one distinct digest for
  // each distinct salt.
  EXPECT_EQ(checks.size(), salts.size());
  for (int salt : salts) EXPECT_TRUE(salt >= 0 && salt < 4) << salt;
}

TEST_F(CheckedPreferencesTest, SecretsStayOutOfTheStoredFile) {
  CheckedPreferences::SetInt("keyruma", 10);
  PlayerPrefs::Save();
  // Reads the file itself, after an explicit save, since the secrets must be missing from what is
  // on disk.
  const auto text = engine::ReadWholeFile(PlayerPrefs::FilePath());
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->find(savetest::kPrivateKey), std::string::npos);
  EXPECT_EQ(text->find("SALT"), std::string::npos);
}

TEST_F(CheckedPreferencesTest, ShippedSettingsHoldAUsableKeyAndFourSalts) {
  // Loads the default settings in place of the test ones, so the write and read at the end run
  // with the key and salts that ship.
  ASSERT_TRUE(engine::AppSettings::LoadDefault());
  const auto& section = engine::AppSettings::Section("checked_preferences");
  ASSERT_TRUE(section.contains("private_key"));
  EXPECT_EQ(section["private_key"].get<std::string>().size(), 32u);
  ASSERT_TRUE(section["salts"].is_array());
  ASSERT_EQ(section["salts"].size(), 4u);
  for (const auto& salt : section["salts"]) EXPECT_EQ(salt.get<std::string>().size(), 13u);
  CheckedPreferences::SetInt("k", 77);
  EXPECT_EQ(CheckedPreferences::GetInt("k", -1), 77);
}

}  // namespace
}  // namespace fighter
