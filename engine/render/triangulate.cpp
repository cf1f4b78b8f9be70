/*
 * Cuts a polygon into triangles by removing one convex corner at a time. Triangulate works on a
 * ring of indices put in counter-clockwise order, since the corner test and Inside both depend on
 * that direction. Each pass removes one corner or, when none qualifies, ends with a fan.
 */
#include "engine/render/triangulate.h"

namespace engine::render {
namespace {

// Positive when o, a, b turn left with y up: (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Points on an edge count as inside, so a vertex touching a candidate triangle also blocks it.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vector2> outline) {
  std::vector<int> result;
  const int n = static_cast<int>(outline.size());
  if (n < 3) return result;
  // Sums to twice the signed area; a negative sum means clockwise, and the ring is then filled
  // backwards.
  float area = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = outline[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // Work on a counter-clockwise ring of indices.
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = area >= 0.0f ? i : n - 1 - i;

  int guard = 0;
  while (ring.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    const int m = static_cast<int>(ring.size());
    for (int i = 0; i < m; ++i) {
      const int ia = ring[(i + m - 1) % m];
      const int ib = ring[i];
      const int ic = ring[(i + 1) % m];
      const Vector2 a = outline[ia];
      const Vector2 b = outline[ib];
      const Vector2 c = outline[ic];
      if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (const int other : ring) {
        if (other == ia || other == ib || other == ic) continue;
        if (Inside(outline[other], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      result.insert(result.end(), {ia, ib, ic});
      ring.erase(ring.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // Degenerate or crossing outline: fan out what is left rather than drop it.
      for (std::size_t i = 1; i + 1 < ring.size(); ++i) result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
      return result;
    }
  }
  if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
  return result;
}

}  // namespace engine::render
