#pragma once
// Directions for the fight code. A zero (or not finite) vector has no
// direction: normalising it gives zero, never NaN, so a fighter standing
// exactly on its opponent, or a centred stick, means "no direction".

#include <cmath>

#include "engine/core/math.h"

namespace fighter {

[[nodiscard]] inline engine::Vector2 Normalized(engine::Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (!(length > 0.0f) || !std::isfinite(length)) return {};
  return {v.x / length, v.y / length};
}

[[nodiscard]] inline engine::Vector3 Normalized(engine::Vector3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(length > 0.0f) || !std::isfinite(length)) return {};
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace fighter
