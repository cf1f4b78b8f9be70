/*
 * Computes each easing curve in closed form from the clamped progress t and the part still to go,
 * u.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::OutSine:
      return std::sin(t * 1.57079632679f);
    case Ease::OutQuad:
      return 1.0f - u * u;
    case Ease::OutCubic:
      return 1.0f - u * u * u;
    case Ease::OutQuart:
      return 1.0f - u * u * u * u;
    case Ease::OutQuint:
      return 1.0f - u * u * u * u * u;
    case Ease::OutExpo:
      // At t = 1 the formula would stop at 1 - 2^-10, about 0.999, so the end is returned exactly.
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1.0f - u * u));
  }
  return t;
}

}  // namespace engine
