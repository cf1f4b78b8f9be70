#pragma once
// The "hh:mm:ss" text of the menus' countdowns (free spin, daily login, the
// seasonal gift): hours are not wrapped, so 100 hours read "100:00:00".

#include <string>

namespace fighter {

/// `seconds` as "{hours:D2}:{minutes:D2}:{seconds:D2}"; a span below zero (a countdown that
/// has already passed its end) reads "00:00:00" rather than a text with minus signs in it.
[[nodiscard]] std::string CountdownText(int seconds);

}  // namespace fighter
