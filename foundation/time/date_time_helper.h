#pragma once
// The game's clock: every time stamp in the saved player state and every
// daily or casino countdown reads "now" from here. Tests may replace the clock.

#include <cstdint>
#include <functional>

#include "foundation/time/date_time.h"

namespace fighter {

class DateTimeHelper {
 public:
  /// The current local date and time.
  [[nodiscard]] static DateTime GetTimeNow();
  /// The date and time of a tick count (unspecified kind).
  [[nodiscard]] static DateTime GetTimeNow(std::int64_t ticks);
  /// Whole seconds (truncated) from now to 23:59:59.999 of today.
  [[nodiscard]] static int TimeEndOfDay();

  /// Makes GetTimeNow() return what `clock` gives; an empty function restores the system clock.
  static void SetClock(std::function<DateTime()> clock);
};

}  // namespace fighter
