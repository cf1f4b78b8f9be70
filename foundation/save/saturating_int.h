#pragma once
// Counter arithmetic that stops at the int limits instead of wrapping: the
// saved counters come from a text anyone can edit, so one may already sit
// at INT_MAX (a wrapped playedDay or ad count would be written back negative).

#include <algorithm>
#include <climits>

namespace fighter {

[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// Negating `b` as an int would overflow for INT_MIN.
[[nodiscard]] constexpr int SaturatingSub(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) - b, INT_MIN, INT_MAX));
}

/// counter += 1, staying at INT_MAX.
constexpr void SaturatingIncrement(int& counter) { counter = SaturatingAdd(counter, 1); }

}  // namespace fighter
