#include "engine/physics/box_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area: positive when counter-clockwise.
float SignedArea2(const Quad& q) {
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) sum += Cross(q.corners[i], q.corners[(i + 1) % 4]);
  return sum;
}

Quad CounterClockwise(Quad q) {
  if (SignedArea2(q) < 0.0f) std::swap(q.corners[1], q.corners[3]);
  return q;
}

}  // namespace

Vector2 Quad::Centre() const { return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f; }

Quad MakeBox(Vector2 centre, Vector2 size, float angleDegrees) {
  const float c = std::cos(angleDegrees * kDegToRad);
  const float s = std::sin(angleDegrees * kDegToRad);
  const Vector2 ax{c * size.x * 0.5f, s * size.x * 0.5f};
  const Vector2 ay{-s * size.y * 0.5f, c * size.y * 0.5f};
  return CounterClockwise(Quad{{centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay}});
}

Quad TransformBox(const Transform& transform, Vector2 size, Vector2 offset) {
  // Three points through the whole parent chain give the box's world axes, scale and flips included.
  const Vector2 centre = transform.TransformPoint({offset.x, offset.y, 0.0f}).xy();
  const Vector2 ax = transform.TransformPoint({offset.x + size.x * 0.5f, offset.y, 0.0f}).xy() - centre;
  const Vector2 ay = transform.TransformPoint({offset.x, offset.y + size.y * 0.5f, 0.0f}).xy() - centre;
  return CounterClockwise(Quad{{centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay}});
}

bool HasArea(const Quad& quad) {
  const float area = std::fabs(SignedArea2(quad)) * 0.5f;
  const float e1 = (quad.corners[1] - quad.corners[0]).Length();
  const float e2 = (quad.corners[3] - quad.corners[0]).Length();
  return area > 1e-6f * std::max(1.0f, e1 * e2) && std::isfinite(area);
}

std::optional<Vector2> OverlapCentre(const Quad& a, const Quad& b) {
  // Sutherland-Hodgman: clip a by each edge of b (both counter-clockwise, so inside is on the left).
  // Each edge adds at most one vertex, so four edges leave at most eight.
  struct Polygon {
    std::array<Vector2, 12> v;
    int count = 0;
  };
  Polygon polygon;
  for (const Vector2 c : a.corners) polygon.v[polygon.count++] = c;
  Polygon next;
  constexpr float kTolerance = 1e-4f;  // world units: boxes this close count as touching
  for (int i = 0; i < 4 && polygon.count > 0; ++i) {
    const Vector2 p = b.corners[i];
    const Vector2 edge = b.corners[(i + 1) % 4] - p;
    const float inverseLength = 1.0f / std::max(1e-12f, edge.Length());
    next.count = 0;
    for (int k = 0; k < polygon.count; ++k) {
      const Vector2 cur = polygon.v[k];
      const Vector2 nxt = polygon.v[k + 1 < polygon.count ? k + 1 : 0];
      const float sc = Cross(edge, cur - p) * inverseLength;  // signed distance, inside positive
      const float sn = Cross(edge, nxt - p) * inverseLength;
      const bool curIn = sc >= -kTolerance;
      if (curIn) next.v[next.count++] = cur;
      if (curIn != (sn >= -kTolerance) && next.count < static_cast<int>(next.v.size())) {
        next.v[next.count++] = cur + (nxt - cur) * (sc / (sc - sn));
      }
    }
    std::swap(polygon, next);
  }
  if (polygon.count == 0) return std::nullopt;

  Vector2 sum;
  for (int k = 0; k < polygon.count; ++k) sum = sum + polygon.v[k];
  const Vector2 average = sum * (1.0f / static_cast<float>(polygon.count));
  // The centroid taken relative to the average keeps precision for boxes far from the origin.
  float area2 = 0.0f;
  Vector2 weighted;
  for (int k = 0; k < polygon.count; ++k) {
    const Vector2 cur = polygon.v[k] - average;
    const Vector2 nxt = polygon.v[k + 1 < polygon.count ? k + 1 : 0] - average;
    const float w = Cross(cur, nxt);
    area2 += w;
    weighted = weighted + (cur + nxt) * w;
  }
  if (std::fabs(area2) <= 1e-6f) return average;  // touching only: no area to weigh
  return average + weighted * (1.0f / (3.0f * area2));
}

}  // namespace engine
