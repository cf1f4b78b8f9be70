/*
 * Converts between a single count of 100 ns ticks and calendar fields, and shifts that count
 * between UTC and the machine's local time. Dates go in through FromParts, which checks the parts
 * before turning them into days and then ticks; Year, Month and Day run the reverse day conversion
 * on each call, while the time of day is plain remainders. Results pass through the clamping
 * constructor, so a stored count stays between 0 and kMaxTicks, and the truncating divisions rely
 * on it not being negative. Both zone shifts rest on LocalUtcOffsetAtUtc, which asks the C
 * library.
 */
#include "foundation/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace fighter {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and
  // 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  // The same steps backwards: day 0 becomes 719468, which splits into era 4 and doe 135080, then
  // yoe 369 and doy 306. That makes mp 10, the January of a March-based 1969, so the year is
  // raised to 1970.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kEpochDays); }

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Rounds toward negative infinity where plain division rounds toward zero: one tick before 1970
// falls in second -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
                             DateTimeKind kind, bool* valid) {
  const bool ok = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                  day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                  second >= 0 && second < 60 && fractionTicks >= 0 && fractionTicks < kTicksPerSecond;
  // The minimum date is also a real date, so only `valid` tells a refusal from a genuine
  // 0001-01-01.
  if (valid != nullptr) *valid = ok;
  if (!ok) return DateTime();
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  return DateTime(
      days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond + fractionTicks,
      kind);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
std::int64_t DateTime::FractionTicks() const { return ticks_ % kTicksPerSecond; }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }

DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond))));
}

DateTime DateTime::AddDays(int days) const { return AddTicks(static_cast<std::int64_t>(days) * kTicksPerDay); }

DateTime DateTime::AddYears(int years) const {
  const Civil civil = CivilOf(ticks_);
  const int year = std::clamp(civil.year + years, 1, 9999);
  const int day = std::min(civil.day, DaysInMonth(year, civil.month));
  const std::int64_t timeOfDay = ticks_ % kTicksPerDay;
  return DateTime::FromParts(year, civil.month, day, 0, 0, 0, 0, kind_).AddTicks(timeOfDay);
}

std::int64_t LocalUtcOffsetAtUtc(std::int64_t utcTicks) {
  const std::time_t seconds =
      static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond));
  std::tm local{};
  // An instant the C library cannot convert counts as UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

std::int64_t DateTime::LocalUtcOffsetSeconds() const {
  // The offset in force at this wall-clock time: guess with the offset at the
  // same reading taken as UTC, then correct once (enough across a DST change).
  const std::int64_t guess = LocalUtcOffsetAtUtc(ticks_);
  const std::int64_t corrected = LocalUtcOffsetAtUtc(ticks_ - guess * kTicksPerSecond);
  if (corrected == guess) return guess;
  // With a zone going from +1 h to +2 h at 01:00 UTC, a reading of 01:30 that day guesses +2,
  // corrects to +1 and gets +1 again, so +1 stands. A reading of 02:30, which the clocks skip,
  // swings between +2 and +1 without settling, so the larger offset is taken.
  const std::int64_t again = LocalUtcOffsetAtUtc(ticks_ - corrected * kTicksPerSecond);
  return again == corrected ? corrected : std::max(guess, corrected);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ticks_ - LocalUtcOffsetSeconds() * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + LocalUtcOffsetAtUtc(ticks_) * kTicksPerSecond, DateTimeKind::Local);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Subtracting before converting keeps short spans exact: present-day counts are near 6 * 10^17,
  // beyond what a double holds to the single tick.
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

}  // namespace fighter
