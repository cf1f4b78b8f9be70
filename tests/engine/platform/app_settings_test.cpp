/*
 * Checks how application settings are read and loaded: typed getters with defaults, and the
 * reports for files that can't be used. Settings and the resource root are process-wide, so the
 * fixture saves both and puts them back after each test. Files are written into a temporary
 * folder, and the captured log is the evidence for what was warned about and what was kept out of
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/platform/app_settings.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::AppSettings;

class AppSettingsTest : public testsupport::HeadlessEngineTest {
 protected:
  // Runs before the test body changes anything, so these are the values the destructor restores.
  AppSettingsTest() : saved_(AppSettings::All()), savedRoot_(engine::Resources::Root()) {}
  // The members are destroyed after this body, so the root stops pointing at the temporary folder
  // before the folder object goes.
  ~AppSettingsTest() override {
    engine::Resources::SetRoot(savedRoot_);
    AppSettings::Set(saved_);
  }
  // The unnamed stream is closed at the end of its statement, so the text is on disk before the
  // path is handed back.
  [[nodiscard]] std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto file = folder_.path() / name;
    std::ofstream(file) << text;
    return file;
  }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  [[nodiscard]] std::size_t CountLog(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& line : logLines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  testsupport::TempFolder folder_;

 private:
  nlohmann::json saved_;
  std::filesystem::path savedRoot_;
};

TEST_F(AppSettingsTest, AValueOfTheWrongTypeTakesTheDefaultWithOneWarningNamingTheKey) {
  struct Case {
    const char* name;
    nlohmann::json value;
    // Turning every result into text lets one table drive three getters with different return
    // types.
    std::function<std::string()> read;  // the value read, as text
    std::string expected;
    const char* warning;  // nullptr: none
  };
  const auto readInt = [] { return std::to_string(AppSettings::GetInt("s", "k", 7)); };
  const auto readString = [] { return AppSettings::GetString("s", "k", "dflt"); };
  // The default is true, so the number 1 would read as "true" either way; for that case the
  // warning is what shows that it was refused.
  const auto readBool = [] { return std::string(AppSettings::GetBool("s", "k", true) ? "true" : "false"); };
  const Case cases[] = {
      {"whole number", 12, readInt, "12", nullptr},
      {"negative number", -3, readInt, "-3", nullptr},
      {"fraction for a number", 2.75, readInt, "7",
       "[warning] Settings: s.k is not a whole number; the default applies"},
      {"text for a number", "many", readInt, "7", "[warning] Settings: s.k is not a whole number; the default applies"},
      {"past the int range", 3000000000LL, readInt, "7",
       "[warning] Settings: s.k is out of range; the default applies"},
      {"below the int range", -3000000000LL, readInt, "7",
       "[warning] Settings: s.k is out of range; the default applies"},
      {"text", "abc", readString, "abc", nullptr},
      {"number for a text", 5, readString, "dflt", "[warning] Settings: s.k is not a text; the default applies"},
      {"flag", false, readBool, "false", nullptr},
      {"number for a flag", 1, readBool, "true", "[warning] Settings: s.k is not true or false; the default applies"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds {"s": {"k": value}}. Several cases expect the same warning for s.k, so the memory
    // that holds it to one per key must not outlive this call.
    AppSettings::Set({{"s", {{"k", c.value}}}});
    const std::size_t before = logLines().size();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(c.read(), c.expected);  // read twice: still one warning
    if (c.warning == nullptr) {
      EXPECT_EQ(logLines().size(), before);
    } else {
      // An exact count, so a second warning from the repeated read fails here, and the last line
      // is sure to be the new one.
      ASSERT_EQ(logLines().size(), before + 1);
      EXPECT_EQ(logLines().back(), c.warning);
    }
  }
  // The section itself is now a number, so the warning names s rather than s.k.
  AppSettings::Set({{"s", 4}});
  EXPECT_EQ(AppSettings::GetInt("s", "k", 7), 7);
  EXPECT_TRUE(LogContains("[warning] Settings: s is not an object; the default applies"));
}

TEST_F(AppSettingsTest, ABrokenFileNamesTheFileAndThePlaceNeverItsText) {
  struct Case {
    const char* name;
    std::string text;
    // Columns count from 1. The bad literal starts after the 10 characters of {"token": and a
    // blank, so at 11; the text cut short has 25 characters, and its error falls one past them, at
    // 26. The array is sound JSON and therefore has no place to name.
    std::string report;  // after "does not parse"
  };
  const Case cases[] = {
      {"stray comma", "{\n  \"token\": \"SECRETTOKEN123\",,\n}", ": syntax error at line 2, column 29"},
      {"bad literal", "{\"token\": SECRETTOKEN123}", ": syntax error at line 1, column 11"},
      {"cut short", "{\"token\": \"SECRETTOKEN123", ": syntax error at line 1, column 26"},
      {"not an object", "[\"SECRETTOKEN123\"]", ": it is not a JSON object"},
  };
  AppSettings::Set({{"kept", {{"k", 1}}}});
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new name each time, so a report left from the case before can't match.
    const auto file = Write("broken" + std::to_string(i++) + ".json", c.text);
    EXPECT_FALSE(AppSettings::LoadFrom(file));
    EXPECT_EQ(logLines().back(), "[error] Settings file " + file.string() + " does not parse" + c.report);
    EXPECT_EQ(AppSettings::GetInt("kept", "k", 0), 1);  // what was held stays
  }
  // A settings file may hold secrets, and the JSON library's own parse messages quote the text
  // last read, so they can't go into the log as they are.
  EXPECT_EQ(CountLog("SECRETTOKEN"), 0u);
}

TEST_F(AppSettingsTest, ABrokenShippedFileIsReportedLikeAGivenOne) {
  // Makes LoadDefault look for settings.json in the temporary folder.
  engine::Resources::SetRoot(folder_.path());
  const auto given = Write("given.json", "{\"a\": tru}");
  const auto shipped = Write("settings.json", "{\"a\": tru}");
  EXPECT_FALSE(AppSettings::LoadFrom(given));
  // Taken as a copy, since the next load adds a line and back() then means another one.
  const std::string givenLine = logLines().back();
  EXPECT_FALSE(AppSettings::LoadDefault());
  const std::string shippedLine = logLines().back();
  EXPECT_EQ(givenLine,
            "[error] Settings file " + given.string() + " does not parse: syntax error at line 1, column 10");
  EXPECT_EQ(shippedLine,
            "[error] Settings file " + shipped.string() + " does not parse: syntax error at line 1, column 10");
  // A file that is gone has its own wording, apart from one that is there but does not parse.
  std::filesystem::remove(shipped);
  EXPECT_FALSE(AppSettings::LoadDefault());
  EXPECT_EQ(logLines().back(), "[error] Settings file " + shipped.string() + " cannot be read");
}

}  // namespace
