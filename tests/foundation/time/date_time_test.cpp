/*
 * Checks DateTime, its ISO 8601 texts and DateTimeHelper under the fixture's Central European
 * zone, so the expected offsets and hours do not depend on the machine's own zone. Values are
 * written to text, parsed back and compared by ticks and kind, while the helper reads a clock set
 * through SetNow.
 */
#include <gtest/gtest.h>

#include "foundation/time/date_time_format.h"
#include "tests/foundation/save/save_test_support.h"

namespace fighter {
namespace {

using savetest::Local;

class SaveDateTime : public savetest::SaveStateTest {};

TEST_F(SaveDateTime, Iso8601TextFollowsTheKindAndTrimsTheFraction) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // Local times carry an offset, UTC a Z, and the rest nothing. A tick is 100 ns, so 1,234,500
  // ticks are 0.12345 s, and a single tick needs all seven digits.
  const Case cases[] = {
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {Local(2024, 1, 15, 8, 5, 3), "2024-01-15T08:05:03+01:00"},     // winter time
      {Local(2024, 7, 15, 23, 59, 59), "2024-07-15T23:59:59+02:00"},  // summer time
      {Local(2024, 1, 15, 8, 5, 3).AddTicks(1'234'500), "2024-01-15T08:05:03.12345+01:00"},
      {Local(2024, 1, 15, 8, 5, 3).AddTicks(1), "2024-01-15T08:05:03.0000001+01:00"},
      {DateTime::FromParts(2023, 12, 31, 22, 0, 0, 5'000'000, DateTimeKind::Utc), "2023-12-31T22:00:00.5Z"},
      {DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9'999'999), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatIso8601(c.value), c.text);
    const auto parsed = ParseIso8601(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->ticks(), c.value.ticks()) << c.text;
    EXPECT_EQ(parsed->kind(), c.value.kind()) << c.text;
  }
}

TEST_F(SaveDateTime, TextWithAnotherOffsetComesBackAsLocalTime) {
  const auto parsed = ParseIso8601("2024-01-15T08:00:00-05:00");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->kind(), DateTimeKind::Local);
  // 08:00 at -05:00 is 13:00 UTC, which is 14:00 in the test zone in winter.
  EXPECT_EQ(FormatIso8601(*parsed), "2024-01-15T14:00:00+01:00");
  EXPECT_EQ(ParseIso8601("2024-01-15T08:00:00+0100")->ticks(), Local(2024, 1, 15, 8).ticks());
}

TEST_F(SaveDateTime, TextsThatAreNoDateAreRefused) {
  for (const char* text : {"", "yesterday", "2024-01-15", "2024-01-15 08:00:00", "2024-02-30T00:00:00",
                           "2024-01-15T24:00:00", "2024-01-15T08:00:00.", "2024-01-15T08:00:00.12345678",
                           "2024-01-15T08:00:00+1:00", "2024-01-15T08:00:00Zjunk", "0000-01-01T00:00:00"}) {
    EXPECT_FALSE(ParseIso8601(text).has_value()) << text;
  }
}

TEST_F(SaveDateTime, CalendarArithmetic) {
  // 2023 has no 29 February, so the day is cut back to the 28th instead of running into March.
  EXPECT_EQ(Local(2024, 2, 29).AddYears(-1).ticks(), Local(2023, 2, 28).ticks());
  EXPECT_EQ(Local(2024, 3, 10, 9, 30).AddYears(-1).ticks(), Local(2023, 3, 10, 9, 30).ticks());
  const DateTime t = Local(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(t.AddSeconds(3).Year(), 2025);
  EXPECT_EQ(t.AddSeconds(3).Day(), 1);
  EXPECT_EQ(t.Date().Hour(), 0);
  EXPECT_EQ(t.Date().Day(), 31);
  EXPECT_DOUBLE_EQ(t.AddDays(2).SecondsSince(t), 172800.0);
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(Local(2024, 7, 1, 12).ToUniversalTime().Hour(), 10);
}

TEST_F(SaveDateTime, HelperReadsTheClockAndCountsToTheEndOfTheDay) {
  SetNow(Local(2024, 3, 10, 23, 59, 0).AddTicks(5'000'000));
  EXPECT_EQ(DateTimeHelper::GetTimeNow().ticks(), Local(2024, 3, 10, 23, 59, 0).AddTicks(5'000'000).ticks());
  EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), 59);  // 59.499 s truncated
  SetNow(Local(2024, 3, 10, 0, 0, 0));
  // The day ends just before midnight, so even a full day truncates to 86399 and not 86400.
  EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), 86399);
  EXPECT_EQ(DateTimeHelper::GetTimeNow(DateTime::kUnixEpochTicks).Year(), 1970);

  // Without a set clock the helper falls back to the real one, so only loose bounds can be
  // checked.
  DateTimeHelper::SetClock(nullptr);
  const DateTime now = DateTimeHelper::GetTimeNow();
  EXPECT_EQ(now.kind(), DateTimeKind::Local);
  EXPECT_GE(now.Year(), 2024);
}

}  // namespace
}  // namespace fighter
