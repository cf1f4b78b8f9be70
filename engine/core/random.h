#pragma once
// The one seeded random source of the game, with the engine's ranges:
// Range(int, int) excludes the upper bound, Range(float, float) includes both.
// Tests may queue exact results to script a sequence of draws.

#include <cstdint>
#include <vector>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
  /// A float in [minInclusive, maxInclusive].
  [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
  /// A float in [0, 1].
  [[nodiscard]] static float value();

  /// The next integer draws return these values (clamped into the asked range), in order.
  static void QueueInts(const std::vector<int>& values);
  static void QueueFloats(const std::vector<float>& values);
  static void ClearQueued();
};

}  // namespace engine
