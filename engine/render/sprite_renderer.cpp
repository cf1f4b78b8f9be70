/*
 * Draws a picture, or a plain rectangle when no texture can be had, as one or more quads. The
 * image store gives the pixel size, localSize turns it into units of one sheet frame, and Corners
 * places that rectangle through the transform. Draw and bounds both start from Corners, so they
 * work on the same rectangle. Draw then cuts the texture range at whole repeats on each axis and
 * issues a quad per pair of pieces.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/image_store.h"
#include "engine/render/render_device.h"
#include "engine/render/world_view.h"

namespace engine {
namespace {

// A tiling that large would cost more than it shows; pictures repeat at most this often per axis.
constexpr int kMaxTiles = 64;

struct Span {
  float from;  // fraction of the rectangle
  float to;
  float uvFrom;  // texture coordinate inside one repeat (0..1)
  float uvTo;
};

// A fixed array, so splitting needs no heap allocation; begin and end cover just the first `count`
// entries, as the rest stay uninitialised.
struct Spans {
  std::array<Span, kMaxTiles> span;
  int count = 0;
  [[nodiscard]] const Span* begin() const { return span.data(); }
  [[nodiscard]] const Span* end() const { return span.data() + count; }
};

// Splits the texture range [a, b] (in repeats) at whole repeats, since SDL clamps coordinates outside 0..1.
Spans SplitRepeats(float a, float b) {
  Spans spans;
  const bool reversed = b < a;
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  const float length = hi - lo;
  // An empty range has no length to divide by; it yields no pieces, and Draw then issues no
  // textured quad.
  if (length <= 0.0f) return spans;
  float start = lo;
  while (start < hi && spans.count < kMaxTiles) {
    // From 0.5 to 2, the first pass gives cell 0, fractions 0 to 1/3 and uv 0.5 to 1; the second
    // gives cell 1, fractions 1/3 to 1 and uv 0 to 1.
    const float cell = std::floor(start);
    const float end = std::min(hi, cell + 1.0f);
    Span s{(start - lo) / length, (end - lo) / length, start - cell, end - cell};
    // Mirrors the piece for a flipped range: from 2 down to 0.5, the piece 0.5 to 1 lands on
    // fractions 2/3 to 1 with uv running 1 to 0.5.
    if (reversed) s = {1.0f - s.to, 1.0f - s.from, s.uvTo, s.uvFrom};
    spans.span[spans.count++] = s;
    if (end >= hi) break;
    start = end;
  }
  return spans;
}

Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

Vector2 SpriteRenderer::spritePixelSize() const {
  if (sprite.empty()) return {};
  const auto pixels = render::ImageStore::Shared().SizeOf(sprite);
  if (!pixels) return {};
  return {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
}

Vector2 SpriteRenderer::localSize() const {
  const Vector2 pixels = spritePixelSize();
  if (pixels.x <= 0.0f || pixelsPerUnit <= 0.0f) return size;
  const auto columns = static_cast<float>(std::max(1, sheetColumns));
  const auto rows = static_cast<float>(std::max(1, sheetRows));
  return {pixels.x / columns / pixelsPerUnit, pixels.y / rows / pixelsPerUnit};
}

void SpriteRenderer::Corners(Vector3 out[4]) const {
  const Vector2 s = localSize();
  // Puts the transform's origin on the pivot: width 2 with pivot.x 0.5 runs from -1 to 1.
  const float left = -pivot.x * s.x;
  const float bottom = -pivot.y * s.y;
  const Transform& t = transform();
  out[0] = t.TransformPoint({left, bottom, 0.0f});
  out[1] = t.TransformPoint({left + s.x, bottom, 0.0f});
  out[2] = t.TransformPoint({left + s.x, bottom + s.y, 0.0f});
  out[3] = t.TransformPoint({left, bottom + s.y, 0.0f});
}

Bounds SpriteRenderer::bounds() const {
  Vector3 corners[4];
  Corners(corners);
  return Bounds::Around(std::array<Vector3, 4>{corners[0], corners[1], corners[2], corners[3]});
}

void SpriteRenderer::PreparePictures(render::RenderDevice& device) {
  if (!sprite.empty()) (void)device.LoadTexture(sprite, false);
}

void SpriteRenderer::Draw(const render::WorldView& view) {
  if (color.a <= 0.0f) return;
  Vector3 c[4];  // bottom-left, bottom-right, top-right, top-left
  Corners(c);
  const render::TextureHandle texture = sprite.empty() ? 0 : view.device().LoadTexture(sprite, false);
  if (texture == 0) {
    view.DrawQuad(0, c, {}, {}, color);
    return;
  }
  float u0 = textureOffset.x;
  float u1 = textureOffset.x + textureScale.x;
  float v0 = textureOffset.y;
  float v1 = textureOffset.y + textureScale.y;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // The sheet frame's cell in texture coordinates (origin bottom-left; frames count from the top row).
  const int columns = std::max(1, sheetColumns);
  const int rows = std::max(1, sheetRows);
  const int frame = std::clamp(sheetFrame, 0, columns * rows - 1);
  const Vector2 cell{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
  const int column = frame % columns;
  const int row = frame / columns;  // counted from the top
  // Frame 5 of a 4 × 2 sheet is column 1, row 1, so its cell starts at (0.25, 0).
  const Vector2 origin{static_cast<float>(column) * cell.x, 1.0f - static_cast<float>(row + 1) * cell.y};
  const auto inCell = [&](float u, float v) { return Vector2{origin.x + u * cell.x, origin.y + v * cell.y}; };
  const Spans across = SplitRepeats(u0, u1);
  const Spans up = SplitRepeats(v0, v1);
  for (const Span& su : across) {
    for (const Span& sv : up) {
      // Blends the transformed corners, so tiles follow the rotation; neighbours meet because one
      // piece's `to` is the next one's `from`.
      const auto at = [&](float fu, float fv) { return Lerp3(Lerp3(c[0], c[1], fu), Lerp3(c[3], c[2], fu), fv); };
      const Vector3 tile[4] = {at(su.from, sv.from), at(su.to, sv.from), at(su.to, sv.to), at(su.from, sv.to)};
      view.DrawQuad(texture, tile, inCell(su.uvFrom, sv.uvFrom), inCell(su.uvTo, sv.uvTo), color);
    }
  }
}

}  // namespace engine
