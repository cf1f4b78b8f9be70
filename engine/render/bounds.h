/*
 * Holds a box as centre and full size, derives its corners from these on request, and can fit one
 * around a set of points.
 */
#pragma once
// An axis-aligned box in world units.

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 size;

  [[nodiscard]] Vector3 extents() const { return size * 0.5f; }
  [[nodiscard]] Vector3 min() const { return center - extents(); }
  [[nodiscard]] Vector3 max() const { return center + extents(); }
  /// The smallest box holding `points` (at least one).
  template <class Range>
  [[nodiscard]] static Bounds Around(const Range& points) {
    // The first point seeds both corners, so the origin is not drawn in: (2,3,0) and (4,7,0) give
    // centre (3,5,0), size (2,4,0).
    bool first = true;
    Vector3 lo;
    Vector3 hi;
    for (const Vector3& p : points) {
      if (first) {
        lo = hi = p;
        first = false;
        continue;
      }
      lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y, p.z < lo.z ? p.z : lo.z};
      hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y, p.z > hi.z ? p.z : hi.z};
    }
    return {(lo + hi) * 0.5f, hi - lo};
  }
};

}  // namespace engine
