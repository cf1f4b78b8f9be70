#pragma once
// A calendar date and time: 100 ns ticks since 0001-01-01 00:00:00 on a
// proleptic Gregorian calendar, with the kind of clock it was read from.
// Local values hold wall-clock time of the machine's time zone; comparisons
// look at the ticks only, whatever the kind.

#include <compare>
#include <cstdint>

namespace fighter {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  /// 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// The minimum date (year 1), unspecified kind.
  constexpr DateTime() = default;
  /// `ticks` is clamped into the valid range.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// A date from its parts; false in `valid` (when given) and the minimum date for parts out of range.
  [[nodiscard]] static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                          std::int64_t fractionTicks = 0, DateTimeKind kind = DateTimeKind::Unspecified,
                                          bool* valid = nullptr);
  [[nodiscard]] static DateTime MinValue() { return DateTime(); }
  [[nodiscard]] static int DaysInMonth(int year, int month);

  [[nodiscard]] std::int64_t ticks() const { return ticks_; }
  [[nodiscard]] DateTimeKind kind() const { return kind_; }
  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const;
  [[nodiscard]] int Minute() const;
  [[nodiscard]] int Second() const;
  /// Ticks past the whole second (0 to 9,999,999).
  [[nodiscard]] std::int64_t FractionTicks() const;
  /// Midnight of the same day, same kind.
  [[nodiscard]] DateTime Date() const;

  [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddDays(int days) const;
  /// Same month and day in another year; 29 February becomes the 28th in a common year.
  [[nodiscard]] DateTime AddYears(int years) const;

  /// Unspecified values are taken as local time, as the save's readers expect.
  [[nodiscard]] DateTime ToUniversalTime() const;
  /// Unspecified values are taken as universal time.
  [[nodiscard]] DateTime ToLocalTime() const;
  /// Offset of the local time zone from UTC, in seconds, at this local wall-clock time.
  [[nodiscard]] std::int64_t LocalUtcOffsetSeconds() const;

  /// Seconds from `earlier` to this (negative when `earlier` is later).
  [[nodiscard]] double SecondsSince(const DateTime& earlier) const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// Offset of the local time zone from UTC, in seconds, at the instant `utcTicks`.
[[nodiscard]] std::int64_t LocalUtcOffsetAtUtc(std::int64_t utcTicks);

}  // namespace fighter
