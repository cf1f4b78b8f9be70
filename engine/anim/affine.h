#pragma once
// A 2D affine map [a c x; b d y]: bone world transforms and the map from
// skeleton space to output pixels.

#include "engine/core/math.h"

namespace engine::anim {

struct Affine {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float x = 0.0f;
  float y = 0.0f;

  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
  /// `outer` after `inner`: (outer * inner)(p) = outer(inner(p)).
  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.a * inner.a + outer.c * inner.b,           outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,           outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.x + outer.c * inner.y + outer.x, outer.b * inner.x + outer.d * inner.y + outer.y};
  }
  /// The map sending (0,0), (1,0), (0,1) to `origin`, `origin + xAxis`, `origin + yAxis`.
  [[nodiscard]] static Affine FromAxes(Vector2 origin, Vector2 xAxis, Vector2 yAxis) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  }
};

}  // namespace engine::anim
