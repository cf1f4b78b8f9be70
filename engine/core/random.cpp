/*
 * Draws numbers from one shared Mersenne Twister, or from queued values while there are some.
 * Integer and float draws have separate queues, and a queued draw does not advance the generator.
 * InitState also empties the queues, so seed first and queue afterwards.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <deque>
#include <random>

namespace engine {
namespace {

struct RandomState {
  std::mt19937 generator{0};
  std::deque<int> ints;
  std::deque<float> floats;
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  State().generator.seed(seed);
  ClearQueued();
}

int Random::Range(int minInclusive, int maxExclusive) {
  RandomState& s = State();
  if (maxExclusive <= minInclusive) {
    // Swapped bounds behave as the engine's: the range still excludes the larger.
    if (maxExclusive == minInclusive) return minInclusive;
    // Range(5, 2) becomes 3 up to but excluding 6 and draws 3, 4 or 5: the first argument stays
    // possible, the second does not.
    std::swap(minInclusive, maxExclusive);
    minInclusive += 1;
    maxExclusive += 1;
  }
  if (!s.ints.empty()) {
    const int v = s.ints.front();
    s.ints.pop_front();
    // A queued 9 asked for by Range(0, 3) comes out as 2.
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(s.generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
  RandomState& s = State();
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  if (!s.floats.empty()) {
    const float v = s.floats.front();
    s.floats.pop_front();
    return std::clamp(v, minInclusive, maxInclusive);
  }
  // Dividing by the generator's full span makes both 0 and 1 reachable, which
  // std::uniform_real_distribution does not promise for the upper end.
  const double unit = static_cast<double>(s.generator() - std::mt19937::min()) /
                      static_cast<double>(std::mt19937::max() - std::mt19937::min());
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

// Takes queued floats too, clamped to 0 and 1.
float Random::value() { return Range(0.0f, 1.0f); }

void Random::QueueInts(const std::vector<int>& values) {
  State().ints.insert(State().ints.end(), values.begin(), values.end());
}

void Random::QueueFloats(const std::vector<float>& values) {
  State().floats.insert(State().floats.end(), values.begin(), values.end());
}

void Random::ClearQueued() {
  State().ints.clear();
  State().floats.clear();
}

}  // namespace engine
