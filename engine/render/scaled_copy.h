#pragma once
// Upright (scaled, mirrored, tinted) picture copies drawn straight into a 32-bit
// ARGB surface. SDL's software renderer blends a scaled, tinted copy by first
// stretching it into a temporary surface it allocates per call, then blending
// that with a per-pixel generic blitter; effects draw large see-through pictures
// every frame, so the offscreen device draws them here: one pass over the
// covered pixels, bilinear sampling, and rows or texels that are fully
// transparent skipped without touching the target.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/turned_copy.h"

namespace engine::render {

/// The texels of one picture row that are not fully transparent: [first, end), empty when none.
struct TexelRun {
  std::int32_t first = 0;
  std::int32_t end = 0;
};

/// One run per row of `image`.
[[nodiscard]] std::vector<TexelRun> VisibleRuns(const ArgbImage& image);
/// The same into `runs`, whose capacity is kept.
void FindVisibleRuns(const ArgbImage& image, std::vector<TexelRun>& runs);

/// Draws `source` (picture pixels; empty = whole picture) of `image` into `dest`, mirrored as
/// asked, filtered and blended over what is there; the same picture `DrawTurnedCopy` gives at
/// angle 0. A pixel is drawn when its centre is inside `dest`. `runs` (from `VisibleRuns`, or
/// empty) lets rows and ends of rows that are fully transparent be skipped.
void DrawScaledCopy(const ArgbTarget& target, const ArgbImage& image, std::span<const TexelRun> runs,
                    const Rect& source, const Rect& dest, Tint8 tint, bool flipX, bool flipY);

}  // namespace engine::render
