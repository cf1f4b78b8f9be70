/*
 * Writes a DateTime as text and reads it back, field by field from left to right. The reader
 * passes one position through ReadDigits and Expect, which move it only past what they accept,
 * then reads the optional fraction and lets what follows the seconds choose the kind. Range checks
 * of the date and time are left to DateTime::FromParts, and text left over at the end is refused.
 */
#include "foundation/time/date_time_format.h"

#include <cstdio>
#include <cstdlib>

namespace fighter {
namespace {

// Reads exactly `count` digits at `pos`; false when they are not all digits.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  if (pos + count > text.size()) return false;
  // On failure `value` may hold part of the number, so it counts only after a true result; `pos`
  // is still where it was.
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string FormatIso8601(const DateTime& value) {
  char text[48];
  int n = std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                        value.Hour(), value.Minute(), value.Second());
  std::string result(text, static_cast<size_t>(n));
  if (const std::int64_t fraction = value.FractionTicks(); fraction != 0) {
    // Padding to seven digits before trimming keeps the place value: 500 ticks become "0000500",
    // then ".00005". A zero fraction does not get here, so the trimming loop is sure to meet a
    // nonzero digit.
    std::snprintf(text, sizeof(text), "%07lld", static_cast<long long>(fraction));
    std::string digits(text);
    while (digits.back() == '0') digits.pop_back();
    result += '.';
    result += digits;
  }
  switch (value.kind()) {
    case DateTimeKind::Utc:
      result += 'Z';
      break;
    case DateTimeKind::Local: {
      const std::int64_t offsetMinutes = value.LocalUtcOffsetSeconds() / 60;
      // The sign is written apart from the magnitude so that it survives a zero hour: -30 minutes
      // gives "-00:30", and -210 gives "-03:30".
      const std::int64_t magnitude = std::llabs(offsetMinutes);
      n = std::snprintf(text, sizeof(text), "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                        static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
      result.append(text, static_cast<size_t>(n));
      break;
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return result;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (digits == 7) return std::nullopt;
      fraction = fraction * 10 + (text[pos++] - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction to ticks: ".5" is read as 5 with one digit and becomes 5,000,000. An
    // eighth digit was refused above, being finer than a tick.
    for (; digits < 7; ++digits) fraction *= 10;
  }
  bool valid = false;
  if (pos == text.size()) {
    auto result =
        DateTime::FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Unspecified, &valid);
    return valid ? std::optional(result) : std::nullopt;
  }
  if (text[pos] == 'Z' && pos + 1 == text.size()) {
    auto result = DateTime::FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Utc, &valid);
    return valid ? std::optional(result) : std::nullopt;
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const int sign = text[pos++] == '-' ? -1 : 1;
  int offsetHours = 0, offsetMinutes = 0;
  if (!ReadDigits(text, pos, 2, offsetHours)) return std::nullopt;
  if (pos < text.size() && text[pos] == ':') ++pos;
  if (!ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size()) return std::nullopt;
  if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
  const auto wall = DateTime::FromParts(year, month, day, hour, minute, second, fraction, DateTimeKind::Utc, &valid);
  if (!valid) return std::nullopt;
  const std::int64_t offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
  // The wall reading was only labelled UTC; taking the offset off makes it so. "12:00:00+02:00"
  // becomes 10:00 UTC, then the local time of this machine, whose offset may differ from the one
  // in the text.
  return DateTime(wall.ticks() - offsetSeconds * DateTime::kTicksPerSecond, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace fighter
