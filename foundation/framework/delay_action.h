#pragma once
// A random delay in frames, drawn anew on every read.

#include "engine/core/random.h"

namespace fighter {

struct DelayAction {
  int minFrame = 0;
  int maxFrame = 0;

  /// An integer in [minFrame, maxFrame); minFrame when both are equal.
  [[nodiscard]] int delay() const { return engine::Random::Range(minFrame, maxFrame); }
};

}  // namespace fighter
