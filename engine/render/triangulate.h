#pragma once
// Splits a simple polygon into triangles (ear clipping), for filled shapes.

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

/// Indices into `outline`, three per triangle, counter-clockwise in y-up space.
/// Empty for fewer than three points; a self-crossing outline gives a best effort.
[[nodiscard]] std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace engine::render
