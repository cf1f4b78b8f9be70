/*
 * Fills or blends triangles of one colour straight into a 32-bit pixel buffer, reading only the
 * positions of the vertices. The overwrite-or-blend choice is made once at the entry points and
 * passed down as a template flag to the row writers. Each triangle is cut into rows, and where its
 * sloping edges cross a row's centre gives the span to write, clamped to the target's box. Spans
 * include their first pixel and leave out their end, so triangles sharing an edge neither leave a
 * gap nor blend a pixel twice.
 */
#include "engine/render/solid_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// One row span: eight pixels a step once the row is 16-byte aligned.
void FillRow(std::uint32_t* p, int count, std::uint32_t argb) {
#if defined(__SSE2__)
  // The aligned stores below fault on an address that is not a multiple of 16; at most three
  // single pixels get there.
  while (count > 0 && (reinterpret_cast<std::uintptr_t>(p) & 15u) != 0) {
    *p++ = argb;
    --count;
  }
  const __m128i four = _mm_set1_epi32(static_cast<int>(argb));
  for (; count >= 8; count -= 8, p += 8) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), four);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 4), four);
  }
  if (count >= 4) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), four);
    p += 4;
    count -= 4;
  }
#endif
  for (; count > 0; --count) *p++ = argb;
}

// A premultiplied colour over one row span, four pixels a step; the same sums as pixel::Over.
void BlendRow(std::uint32_t* p, int count, std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  // Maps alpha 0..255 to a weight of 256..0 so the shift by 8 is exact at both ends: 0 keeps 256,
  // 128 keeps 127, 255 keeps 0.
  const std::uint32_t keep = 256 - alpha - (alpha >> 7);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour = _mm_set1_epi32(static_cast<int>(premultiplied));
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i half = _mm_set1_epi16(128);
  // The sum stays within 16 unsigned bits: 255 * 256 + 128 = 65408.
  const auto scale = [&](__m128i lanes) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, k), half), 8); };
  for (; count >= 4; count -= 4, p += 4) {
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i kept = _mm_packus_epi16(scale(_mm_unpacklo_epi8(under, zero)), scale(_mm_unpackhi_epi8(under, zero)));
    // The byte add wraps, so no colour channel may exceed its alpha. At alpha 128 a white pixel
    // below keeps 127, and 128 + 127 just reaches 255.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_add_epi8(kept, colour));
  }
#endif
  for (; count > 0; --count, ++p) *p = premultiplied + pixel::Scale(*p, keep);
}

// ceil(v - 0.5) clamped to [lo, hi]: the first pixel whose centre is at or past v.
[[gnu::always_inline]] inline int FirstCentre(double v, int lo, int hi) {
  // Clamped while still a double, since converting a value outside int's range is undefined. For
  // example 12.3 gives 11.8, then 12, whose centre is 12.5.
  const double c = std::clamp(v - 0.5, lo - 1.0, hi + 1.0);
  auto i = static_cast<int>(c);  // truncation is the ceiling below zero
  if (static_cast<double>(i) < c) ++i;
  return std::clamp(i, lo, hi);
}

// An edge taken from its upper end, so two triangles sharing it find the same crossings.
struct Edge {
  double top;
  double bottom;
  double x;      // at `top`
  double slope;  // x per row
};

Edge MakeEdge(Vector2 a, Vector2 b) {
  // Ordering the ends makes the rounding of the slope independent of the direction a triangle
  // walks the edge.
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  const double height = static_cast<double>(b.y) - a.y;
  return {a.y, b.y, a.x, height > 0.0 ? (static_cast<double>(b.x) - a.x) / height : 0.0};
}

template <bool kBlend>
void FillTriangle(const ArgbTarget& target, Vector2 a, Vector2 b, Vector2 c, std::uint32_t argb) {
  const double top = std::min({a.y, b.y, c.y});
  const double bottom = std::max({a.y, b.y, c.y});
  if (!std::isfinite(top) || !std::isfinite(bottom)) return;
  if (!std::isfinite(a.x) || !std::isfinite(b.x) || !std::isfinite(c.x)) return;
  const int yFirst = FirstCentre(top, target.y0, target.y1);
  const int yEnd = FirstCentre(bottom, target.y0, target.y1);
  if (yEnd <= yFirst) return;
  // Flat edges never cross a row centre strictly inside them; they add nothing.
  Edge edges[3];
  int count = 0;
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
    if (p.y != q.y) edges[count++] = MakeEdge(p, q);
  }
  for (int y = yFirst; y < yEnd; ++y) {
    const double py = y + 0.5;
    double left = 0.0;
    double right = 0.0;
    bool any = false;
    for (int e = 0; e < count; ++e) {
      const Edge& edge = edges[e];
      // Both ends count, so a row through a corner may meet two edges there; the min and max below
      // absorb the repeat.
      if (py < edge.top || py > edge.bottom) continue;
      const double x = edge.x + (py - edge.top) * edge.slope;
      left = any ? std::min(left, x) : x;
      right = any ? std::max(right, x) : x;
      any = true;
    }
    if (!any) continue;
    const int from = FirstCentre(left, target.x0, target.x1);
    // The neighbour's left end rounds the same crossing the same way: at 12.3 this span stops
    // before pixel 12 and the next starts on it.
    const int to = FirstCentre(right, target.x0, target.x1);
    if (to <= from) continue;
    // The pitch counts pixels, not bytes.
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    if constexpr (kBlend) {
      BlendRow(row + from, to - from, argb);
    } else {
      FillRow(row + from, to - from, argb);
    }
  }
}

template <bool kBlend>
void FillTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                   std::uint32_t argb) {
  if (target.pixels == nullptr) return;
  const auto count = static_cast<int>(vertices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int ia = indices[i];
    const int ib = indices[i + 1];
    const int ic = indices[i + 2];
    // A bad index ends the whole call; triangles already drawn stay.
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) return;
    FillTriangle<kBlend>(target, vertices[static_cast<std::size_t>(ia)].position,
                         vertices[static_cast<std::size_t>(ib)].position,
                         vertices[static_cast<std::size_t>(ic)].position, argb);
  }
}

}  // namespace

void FillSolidTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                        std::uint32_t argb) {
  FillTriangles<false>(target, vertices, indices, argb);
}

void BlendSolidTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                         std::uint32_t premultiplied) {
  if ((premultiplied >> 24) == 0) return;
  // At full alpha nothing below shows through, so the pixels need not be read.
  if ((premultiplied >> 24) == 255) {
    FillTriangles<false>(target, vertices, indices, premultiplied);
    return;
  }
  FillTriangles<true>(target, vertices, indices, premultiplied);
}

}  // namespace engine::render
