#pragma once
// Untextured triangles of one colour filled straight into a 32-bit ARGB
// surface, a row span at a time. SDL's software renderer tests each pixel of a
// triangle's bounding box against its three edges, and for a see-through one
// makes and frees a surface per triangle; the stage's large flat shapes made
// that most of a battle frame.

#include <cstdint>
#include <span>

#include "engine/render/render_device.h"
#include "engine/render/turned_copy.h"

namespace engine::render {

/// Fills the triangles `indices` picks from `vertices` with `argb`. A pixel is filled when its
/// centre is inside (left and top edges in, right and bottom out), so triangles sharing an edge
/// meet without gaps or overlaps. Indices outside `vertices` end the drawing.
void FillSolidTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                        std::uint32_t argb);

/// The same pixels as FillSolidTriangles, `premultiplied` (ARGB, colour times alpha) blended
/// over what is there as the copies blend.
void BlendSolidTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                         std::uint32_t premultiplied);

}  // namespace engine::render
