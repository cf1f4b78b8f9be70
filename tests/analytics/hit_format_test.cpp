/*
 * Pins the exact text and numbers that end up in an analytics hit. Four tests call the free
 * formatting functions with literal inputs and compare the results, edge cases included. The last
 * test builds one AnalyticData field by field, then reads it back through the field list, the
 * lookup by name and both encoders.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics/analytic_data.h"
#include "analytics/hit_format.h"

namespace {

namespace fmt = analytics_format;

TEST(HitFormat, SecondsUseSevenSignificantDigits) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 1/3 keeps seven digits, trailing zeros go (2.5), and very large or small values switch to an
  // exponent with a capital E and two digits.
  const Case cases[] = {
      {12.53125f, "12.53125"}, {0.0f, "0"},       {0.1f, "0.1"},       {1.0f / 3.0f, "0.3333333"},
      {123456.8f, "123456.8"}, {1.0e8f, "1E+08"}, {0.00001f, "1E-05"}, {2.5f, "2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt::FormatSeconds(c.seconds), c.text) << c.text;
}

TEST(HitFormat, MillisecondsAndQueueTimeTruncate) {
  // 0.7509 s is 750.9 ms; rounding would give 751.
  EXPECT_EQ(fmt::TruncatedMilliseconds(0.7509f), 750);
  EXPECT_EQ(fmt::TruncatedMilliseconds(0.0f), 0);
  EXPECT_EQ(fmt::TruncatedMilliseconds(61.2345f), 61234);
  struct Case {
    float elapsed;
    long long qt;
  };
  // The fraction goes before scaling: 2.9 s becomes 2 s and then 2000, not 2900.
  for (const Case c : {Case{0.0f, 0}, Case{0.9f, 0}, Case{1.0f, 1000}, Case{2.9f, 2000}, Case{-0.5f, 0}}) {
    EXPECT_EQ(fmt::QueueTimeMs(c.elapsed), c.qt) << c.elapsed;
  }
}

TEST(HitFormat, TruncateCountsCharactersNotBytes) {
  EXPECT_EQ(fmt::Truncate(std::string(151, 'a'), 150), std::string(150, 'a'));
  EXPECT_EQ(fmt::Truncate("short", 150), "short");
  const std::string accented = "\xC3\xA9\xC3\xA9\xC3\xA9";  // three two-byte characters
  EXPECT_EQ(fmt::CharacterCount(accented), 3u);
  // Two characters take four bytes here; a cut after two bytes would keep one.
  EXPECT_EQ(fmt::Truncate(accented, 2), "\xC3\xA9\xC3\xA9");
}

TEST(HitFormat, LanguageNameFromLocale) {
  EXPECT_EQ(fmt::LanguageName("en_US.UTF-8"), "English");
  EXPECT_EQ(fmt::LanguageName("fr_FR"), "French");
  EXPECT_EQ(fmt::LanguageName("de"), "German");
  EXPECT_EQ(fmt::LanguageName("C.UTF-8"), "Unknown");
  EXPECT_EQ(fmt::LanguageName(""), "Unknown");
}

TEST(AnalyticData, KeepsOrderAndOneValuePerName) {
  AnalyticData hit;
  hit.AddField("t", "event");
  hit.AddField("ev", 3);
  hit.AddField("qt", 0);
  hit.AddField("qt", 2000);  // replaced in place, not added again
  ASSERT_EQ(hit.Fields().size(), 3u);
  EXPECT_EQ(*hit.GetField("qt"), "2000");
  EXPECT_EQ(hit.GetField("absent"), nullptr);
  EXPECT_EQ(hit.Encode(), "t=event&ev=3&qt=2000");
  EXPECT_EQ(hit.GetWWForm().Encode(), hit.Encode());
}

}  // namespace
