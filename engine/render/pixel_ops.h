#pragma once
// Per-pixel arithmetic on premultiplied ARGB words shared by the copies the
// offscreen device draws itself (turned_copy, scaled_copy).

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render::pixel {

// Colours are handled two channels at a time: red and blue in one word, alpha and green in another.
constexpr std::uint32_t kLowLanes = 0x00FF00FFu;
constexpr std::uint32_t kHighLanes = 0xFF00FF00u;

// Every channel times `k` / 256.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
  const std::uint32_t rb = (((c & kLowLanes) * k + 0x00800080u) >> 8) & kLowLanes;
  const std::uint32_t ag = (((c >> 8) & kLowLanes) * k + 0x00800080u) & kHighLanes;
  return rb | ag;
}

// Premultiplied source over destination.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t alpha = src >> 24;
  if (alpha == 255) return src;
  return src + Scale(dst, 256 - alpha - (alpha >> 7));
}

#if !defined(__SSE2__)
// a + (b - a) * f / 256, f in 0..256, for all four channels at once.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & kLowLanes) * g + (b & kLowLanes) * f) >> 8) & kLowLanes;
  const std::uint32_t ag = (((a >> 8) & kLowLanes) * g + ((b >> 8) & kLowLanes) * f) & kHighLanes;
  return rb | ag;
}
#endif

// The bilinear mix of texels top[0], top[1], bottom[0], bottom[1]; weights 0..255.
inline std::uint32_t Bilinear(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx,
                              std::uint32_t fy) {
#if defined(__SSE2__)
  // Eight 16-bit lanes hold two texels. Weights drop to 7 bits so a signed difference times a
  // weight fits a lane: rows mix first, then the two columns.
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  const __m128i wy = _mm_set1_epi16(static_cast<short>(fy >> 1));
  const __m128i rows = _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), wy), 7));
  const __m128i right = _mm_srli_si128(rows, 8);
  const __m128i wx = _mm_set1_epi16(static_cast<short>(fx >> 1));
  const __m128i mixed = _mm_add_epi16(rows, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, rows), wx), 7));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
  return Lerp(Lerp(top[0], top[1], fx), Lerp(bottom[0], bottom[1], fx), fy);
#endif
}

// The same, rows `pitch` texels apart.
inline std::uint32_t Bilinear(const std::uint32_t* p, std::ptrdiff_t pitch, std::uint32_t fx, std::uint32_t fy) {
  return Bilinear(p, p + pitch, fx, fy);
}

// Tint (colour already times alpha) and alpha modulation, 0..255 each.
struct Modulation {
  std::uint32_t r, g, b, a;
};

inline std::uint32_t Modulate(std::uint32_t c, const Modulation& m) {
  const std::uint32_t a = (c >> 24) * m.a / 255;
  const std::uint32_t r = ((c >> 16) & 0xFF) * m.r / 255;
  const std::uint32_t g = ((c >> 8) & 0xFF) * m.g / 255;
  const std::uint32_t b = (c & 0xFF) * m.b / 255;
  return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace engine::render::pixel
