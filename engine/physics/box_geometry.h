#pragma once
// Plane geometry of boxes for the physics world: a collider's box in world
// space, and the centre of the area two boxes share. Internal to
// engine/physics; exposed for its tests.

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class Transform;

/// Four corners, counter-clockwise. A transform with skew (rotation under a non-uniform scale) gives a parallelogram.
struct Quad {
  std::array<Vector2, 4> corners;
  [[nodiscard]] Vector2 Centre() const;
};

/// The box of `size` centred at `centre`, turned by `angleDegrees` counter-clockwise.
[[nodiscard]] Quad MakeBox(Vector2 centre, Vector2 size, float angleDegrees);
/// A collider's box (`size` around the local point `offset`) through `transform` into world space.
[[nodiscard]] Quad TransformBox(const Transform& transform, Vector2 size, Vector2 offset);
/// True when the quad has a width and a height.
[[nodiscard]] bool HasArea(const Quad& quad);

/// The centroid of the region both quads cover; for a region without area (boxes that only touch),
/// the middle of the shared points; nullopt when they share nothing.
[[nodiscard]] std::optional<Vector2> OverlapCentre(const Quad& a, const Quad& b);

}  // namespace engine
