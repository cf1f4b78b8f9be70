/*
 * Gives the current time from a replaceable clock held in one static function object, falling back
 * to the system clock while that object is empty.
 */
#include "foundation/time/date_time_helper.h"

#include <chrono>

namespace fighter {
namespace {

std::function<DateTime()>& Clock() {
  static std::function<DateTime()> clock;
  return clock;
}

DateTime SystemNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime(DateTime::kUnixEpochTicks + ticks.count(), DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

DateTime DateTimeHelper::GetTimeNow() { return Clock() ? Clock()() : SystemNow(); }

DateTime DateTimeHelper::GetTimeNow(std::int64_t ticks) { return DateTime(ticks); }

int DateTimeHelper::TimeEndOfDay() {
  const DateTime now = GetTimeNow();
  const DateTime end = now.Date().AddTicks(DateTime::kTicksPerDay - 10'000);  // 23:59:59.999
  // Never negative: in the last millisecond of the day the difference is a tiny negative fraction,
  // which the cast truncates to 0. At midnight it gives 86399.
  return static_cast<int>(end.SecondsSince(now));
}

void DateTimeHelper::SetClock(std::function<DateTime()> clock) { Clock() = std::move(clock); }

}  // namespace fighter
