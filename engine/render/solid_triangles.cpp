#include "engine/render/solid_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// One row span: eight pixels a step once the row is 16-byte aligned.
void FillRow(std::uint32_t* p, int count, std::uint32_t argb) {
#if defined(__SSE2__)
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

void FillTriangle(const ArgbTarget& target, Vector2 a, Vector2 b, Vector2 c, std::uint32_t argb) {
  const double top = std::min({a.y, b.y, c.y});
  const double bottom = std::max({a.y, b.y, c.y});
  if (!std::isfinite(top) || !std::isfinite(bottom)) return;
  const auto clampRow = [&](double v) {
    return static_cast<int>(
        std::clamp(std::ceil(v - 0.5), static_cast<double>(target.y0), static_cast<double>(target.y1)));
  };
  const int yFirst = clampRow(top);
  const int yEnd = clampRow(bottom);
  const Vector2 edges[3][2] = {{a, b}, {b, c}, {c, a}};
  for (int y = yFirst; y < yEnd; ++y) {
    const double py = y + 0.5;
    double left = 0.0;
    double right = 0.0;
    bool any = false;
    for (const auto& edge : edges) {
      const double y0 = edge[0].y;
      const double y1 = edge[1].y;
      if (y0 == y1 || py < std::min(y0, y1) || py > std::max(y0, y1)) continue;
      const double x = edge[0].x + (py - y0) * (edge[1].x - edge[0].x) / (y1 - y0);
      left = any ? std::min(left, x) : x;
      right = any ? std::max(right, x) : x;
      any = true;
    }
    if (!any || !std::isfinite(left) || !std::isfinite(right)) continue;
    const auto clampColumn = [&](double v) {
      return static_cast<int>(
          std::clamp(std::ceil(v - 0.5), static_cast<double>(target.x0), static_cast<double>(target.x1)));
    };
    const int from = clampColumn(left);
    const int to = clampColumn(right);
    if (to <= from) continue;
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    FillRow(row + from, to - from, argb);
  }
}

}  // namespace

void FillSolidTriangles(const ArgbTarget& target, std::span<const Vertex> vertices, std::span<const int> indices,
                        std::uint32_t argb) {
  if (target.pixels == nullptr) return;
  const auto count = static_cast<int>(vertices.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int ia = indices[i];
    const int ib = indices[i + 1];
    const int ic = indices[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) return;
    FillTriangle(target, vertices[static_cast<std::size_t>(ia)].position,
                 vertices[static_cast<std::size_t>(ib)].position, vertices[static_cast<std::size_t>(ic)].position,
                 argb);
  }
}

}  // namespace engine::render
