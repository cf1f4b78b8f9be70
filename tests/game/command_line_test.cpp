/*
 * Checks how argument lists become a CommandLine, and where the data folder is placed by default.
 * A parse yields either options or an error text, so the tests look at options before reading
 * through it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/command_line.h"

namespace fighter {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const auto parsed = ParseCommandLine({"--headless", "--frames", "90", "--seconds", "2.5", "--data-dir", "/tmp/d",
                                        "--seed", "7", "--settings", "s.json", "--input-script", "in.txt",
                                        "--screenshot", "120:a.png", "--screenshot", "5:b/c.png"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const CommandLine& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90u);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.settingsFile, "s.json");
  EXPECT_EQ(o.inputScript, "in.txt");
  ASSERT_EQ(o.screenshots.size(), 2u);
  // Screenshots keep the order they were given in, not frame order: frame 120 came first, so frame
  // 5 is at index 1.
  EXPECT_EQ(o.screenshots[1].frame, 5u);
  EXPECT_EQ(o.screenshots[1].path, "b/c.png");
}

// The list covers missing values, wrong types, negative counts and a folder given as a script.
// Numbers must be plain and finite: "1e400" is beyond the range of a double, and "0x10", "+3" and
// "2s" are refused although C's strtod would read a number from each.
TEST(CommandLine, BadOptionsAreRefusedWithAReason) {
  // clang-format off
  const std::vector<std::vector<std::string>> bad{
      {"--bogus"},          {"--frames"},          {"--frames", "ten"},      {"--frames", "-1"},
      {"--seconds", "x"},   {"--seconds", "-2"},   {"--seed", "1.5"},        {"--data-dir"},
      {"--screenshot", "5"}, {"--screenshot", "x:a.png"}, {"--screenshot", "5:"},
      {"--seconds", "inf"}, {"--seconds", "nan"},  {"--seconds", "1e400"},   {"--seconds", "0x10"},
      {"--seconds", "+3"},  {"--seconds", "2s"},   {"--seconds", ""},
      {"--input-script", std::filesystem::temp_directory_path().string()},
  };
  // clang-format on
  for (const auto& args : bad) {
    const auto parsed = ParseCommandLine(args);
    EXPECT_FALSE(parsed.options) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(CommandLine, SecondsAreDecimalOrScientific) {
  // Zero is a valid length, and a leading digit before the point is not required.
  const std::pair<const char*, double> cases[] = {{"2.5", 2.5}, {"1e2", 100.0}, {"0", 0.0}, {".5", 0.5}};
  for (const auto& [text, seconds] : cases) {
    const auto parsed = ParseCommandLine({"--seconds", text});
    ASSERT_TRUE(parsed.options) << text << ": " << parsed.error;
    EXPECT_DOUBLE_EQ(*parsed.options->seconds, seconds) << text;
  }
}

TEST(CommandLine, DataFolderDefaultsUnderXdgDataHome) {
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/srv/data/zarvo-fighter"));
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the base directory rules say
  // A search with rfind from position 0 can match only at the start, so this says the path does
  // not begin with the relative value.
  EXPECT_NE(DefaultDataDir().string().rfind("relative", 0), 0u);
}

}  // namespace
}  // namespace fighter
