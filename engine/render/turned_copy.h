#pragma once
// Turned (rotated) picture copies drawn straight into a 32-bit ARGB surface.
// SDL's software renderer turns a copy by building, blending and freeing a
// rotated temporary surface on every call; a skeleton draws dozens of turned
// parts a frame, so the offscreen device draws them here instead: one pass
// over the covered pixels, bilinear sampling, alpha blending, no allocation.
// (SDL's textured triangles would be seamless too, but draw 2.5 to 4.5 times slower.)

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

/// Pictures wider or taller than this are not drawn here (the caller falls back to SDL).
constexpr int kMaxTurnableSize = 16384;

/// A picture kept for the turned copies: premultiplied ARGB, rows top first.
struct ArgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Where a turned copy draws: ARGB8888 pixels, `pitch` in pixels, and the clip
/// box [x0, x1) × [y0, y1) already inside the surface.
struct ArgbTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

/// Tint as 0..255 per channel (the copy's colour and alpha modulation).
struct Tint8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

/// Draws `source` (picture pixels) of `image` into `target` rectangle, mirrored as asked,
/// then turned `angle` degrees counter-clockwise about the target's centre, blended over
/// what is there. Inside, the picture is filtered; a pixel is drawn when its centre is inside
/// the turned rectangle, so pieces of a tiled picture meet without seams or overlaps.
void DrawTurnedCopy(const ArgbTarget& target, const ArgbImage& image, const Rect& source, const Rect& dest, Tint8 tint,
                    bool flipX, bool flipY, float angle);

/// Converts straight-alpha RGBA rows (`pitch` bytes apart, bytes R, G, B, A) to premultiplied ARGB.
[[nodiscard]] ArgbImage PremultipliedFromRgba(const std::uint8_t* rgba, int width, int height, int pitch);

}  // namespace engine::render
