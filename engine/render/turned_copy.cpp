#include "engine/render/turned_copy.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

using pixel::Bilinear;
using pixel::Modulation;
using pixel::Over;

// Texel coordinates are 16.16 fixed point: these bounds keep every step inside 31 bits.
constexpr double kMaxSqueeze = 4096.0;

#if defined(__SSE2__)
// Two pixels of an interior run at once, lane for lane the sums of Bilinear, Modulate and Over
// (pixel a in the low half of each register, pixel b in the high half).
template <bool kTinted>
[[gnu::always_inline]] inline void InteriorPair(std::uint32_t* out, std::int32_t gx, std::int32_t gy,
                                                std::int32_t stepX, std::int32_t stepY, const std::uint32_t* texels,
                                                std::ptrdiff_t pitch, __m128i modulation) {
  const __m128i zero = _mm_setzero_si128();
  const std::int32_t gxB = gx + stepX;
  const std::int32_t gyB = gy + stepY;
  const std::uint32_t* a = texels + static_cast<std::ptrdiff_t>(gy >> 16) * pitch + (gx >> 16);
  const std::uint32_t* b = texels + static_cast<std::ptrdiff_t>(gyB >> 16) * pitch + (gxB >> 16);
  const auto load = [](const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
  const auto weight = [](std::int32_t g) { return _mm_set1_epi16(static_cast<short>(((g >> 8) & 0xFF) >> 1)); };
  const auto mixRows = [&](const std::uint32_t* p, std::int32_t g) {
    const __m128i t = _mm_unpacklo_epi8(load(p), zero);
    const __m128i d = _mm_unpacklo_epi8(load(p + pitch), zero);
    return _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(d, t), weight(g)), 7));
  };
  const __m128i rowsA = mixRows(a, gy);
  const __m128i rowsB = mixRows(b, gyB);
  const __m128i left = _mm_unpacklo_epi64(rowsA, rowsB);
  const __m128i right = _mm_unpackhi_epi64(rowsA, rowsB);
  const __m128i wx = _mm_unpacklo_epi64(weight(gx), weight(gxB));
  __m128i colour = _mm_add_epi16(left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), wx), 7));
  if constexpr (kTinted) {
    // c * m / 255, rounded down: (v + 1 + (v >> 8)) >> 8 is exactly v / 255 for every v up to 255 * 255.
    const __m128i v = _mm_mullo_epi16(colour, modulation);
    colour = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
  }
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), alpha), _mm_srli_epi16(alpha, 7));
  const __m128i under = _mm_unpacklo_epi8(load(out), zero);
  const __m128i kept = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, keep), _mm_set1_epi16(128)), 8);
  // Whole words added, as Over adds them.
  const __m128i sum = _mm_add_epi32(_mm_packus_epi16(colour, zero), _mm_packus_epi16(kept, zero));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), sum);
}
#endif

// A run of pixels whose taps all fall inside the picture's part: no bounds to check.
template <bool kTinted>
void InteriorRun(std::uint32_t* out, int from, int to, std::int32_t gx, std::int32_t gy, std::int32_t stepX,
                 std::int32_t stepY, const std::uint32_t* texels, std::ptrdiff_t pitch, const Modulation& m) {
#if defined(__SSE2__)
  const __m128i modulation = _mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                                            static_cast<short>(m.a), static_cast<short>(m.b), static_cast<short>(m.g),
                                            static_cast<short>(m.r), static_cast<short>(m.a));
  for (; from + 1 <= to; from += 2, gx += 2 * stepX, gy += 2 * stepY) {
    InteriorPair<kTinted>(out + from, gx, gy, stepX, stepY, texels, pitch, modulation);
  }
#endif
  for (int x = from; x <= to; ++x, gx += stepX, gy += stepY) {
    const std::uint32_t* p = texels + static_cast<std::ptrdiff_t>(gy >> 16) * pitch + (gx >> 16);
    std::uint32_t colour =
        Bilinear(p, pitch, static_cast<std::uint32_t>((gx >> 8) & 0xFF), static_cast<std::uint32_t>((gy >> 8) & 0xFF));
    if constexpr (kTinted) colour = pixel::Modulate(colour, m);
    out[x] = Over(colour, out[x]);
  }
}

// The x range [lo, hi] of a row where base + x * step stays inside [from, to).
void Narrow(double base, double step, double from, double to, double& lo, double& hi) {
  if (to <= from) {  // an empty band (a part one texel across has no inside for the 2 x 2 taps)
    hi = lo - 1.0;
    return;
  }
  if (std::fabs(step) < 1e-12) {
    if (base < from || base >= to) hi = lo - 1.0;
    return;
  }
  double a = (from - base) / step;
  double b = (to - base) / step;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

}  // namespace

ArgbImage PremultipliedFromRgba(const std::uint8_t* rgba, int width, int height, int pitch) {
  ArgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint32_t* out = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
      const std::uint32_t a = p[3];
      const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      out[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
  }
  return image;
}

void DrawTurnedCopy(const ArgbTarget& target, const ArgbImage& image, const Rect& source, const Rect& dest, Tint8 tint,
                    bool flipX, bool flipY, float angle) {
  if (image.width > kMaxTurnableSize || image.height > kMaxTurnableSize) return;
  if (target.pixels == nullptr || image.pixels.empty() || !(dest.width > 0.0f) || !(dest.height > 0.0f)) return;
  if (!std::isfinite(dest.x) || !std::isfinite(dest.y) || !std::isfinite(dest.width) || !std::isfinite(dest.height) ||
      !std::isfinite(angle)) {
    return;
  }
  if (tint.a == 0) return;
  // The picture's part in whole texels; an empty source is the whole picture.
  const bool whole = source.width <= 0.0f || source.height <= 0.0f;
  const int sx0 = whole ? 0 : std::clamp(static_cast<int>(std::lround(source.x)), 0, image.width);
  const int sy0 = whole ? 0 : std::clamp(static_cast<int>(std::lround(source.y)), 0, image.height);
  const int sx1 =
      whole ? image.width : std::clamp(static_cast<int>(std::lround(source.x + source.width)), 0, image.width);
  const int sy1 =
      whole ? image.height : std::clamp(static_cast<int>(std::lround(source.y + source.height)), 0, image.height);
  if (sx1 <= sx0 || sy1 <= sy0) return;

  // Output pixel centre -> texel coordinate, an affine map: g = base + x * dx + y * dy.
  const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double cx = dest.x + dest.width * 0.5;
  const double cy = dest.y + dest.height * 0.5;
  const double su = (sx1 - sx0) / static_cast<double>(dest.width) * (flipX ? -1.0 : 1.0);
  const double sv = (sy1 - sy0) / static_cast<double>(dest.height) * (flipY ? -1.0 : 1.0);
  const double midU = (sx0 + sx1) * 0.5;
  const double midV = (sy0 + sy1) * 0.5;
  // Sample points sit half a texel before the texel coordinate (bilinear taps at i and i + 1).
  const auto gxAt = [&](double x, double y) { return midU + su * (c * (x - cx) - s * (y - cy)) - 0.5; };
  const auto gyAt = [&](double x, double y) { return midV + sv * (s * (x - cx) + c * (y - cy)) - 0.5; };
  // A picture squeezed below a pixel shows nothing; the limit keeps 16.16 steps in range.
  if (std::fabs(su) > kMaxSqueeze || std::fabs(sv) > kMaxSqueeze) return;
  const double gdx = su * c;
  const double gdy = sv * s;

  // Rows the turned rectangle can touch.
  const double hw = dest.width * 0.5 + 1.0;
  const double hh = dest.height * 0.5 + 1.0;
  const double ey = std::fabs(s) * hw + std::fabs(c) * hh;
  // Clamped in double first: a huge picture must not overflow the cast.
  const int yFirst =
      static_cast<int>(std::clamp(std::floor(cy - ey), static_cast<double>(target.y0), static_cast<double>(target.y1)));
  const int yEnd = static_cast<int>(
      std::clamp(std::ceil(cy + ey) + 1.0, static_cast<double>(target.y0), static_cast<double>(target.y1)));

  const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const std::uint32_t mr = tint.r * tint.a / 255u;
  const std::uint32_t mg = tint.g * tint.a / 255u;
  const std::uint32_t mb = tint.b * tint.a / 255u;
  const std::uint32_t* texels = image.pixels.data();
  const int w = image.width;
  // Taps past the part repeat its edge texels: pieces of one tiled picture meet without a seam.
  const auto fetch = [&](int x, int y) -> std::uint32_t {
    return texels[static_cast<std::ptrdiff_t>(std::clamp(y, sy0, sy1 - 1)) * w + std::clamp(x, sx0, sx1 - 1)];
  };
  constexpr double kOne = 65536.0;
  const auto stepX = static_cast<std::int32_t>(std::lround(gdx * kOne));
  const auto stepY = static_cast<std::int32_t>(std::lround(gdy * kOne));
  const Modulation modulation{mr, mg, mb, tint.a};

  for (int y = yFirst; y < yEnd; ++y) {
    const double py = y + 0.5;
    const double baseX = gxAt(0.5, py);
    const double baseY = gyAt(0.5, py);
    double lo = target.x0;
    double hi = target.x1 - 1;
    // A pixel is covered when its centre falls inside the part (g is half a texel before it).
    Narrow(baseX, gdx, sx0 - 0.5, sx1 - 0.5, lo, hi);
    Narrow(baseY, gdy, sy0 - 0.5, sy1 - 0.5, lo, hi);
    if (hi < lo) continue;
    const int xFirst = std::max(target.x0, static_cast<int>(std::ceil(lo)));
    const int xLast = std::min(target.x1 - 1, static_cast<int>(std::floor(hi)));
    // Where every tap is inside the part, kept a little in from it so fixed-point
    // rounding (far below a hundredth of a texel over a row) never steps outside.
    constexpr double kMargin = 0.02;
    double inLo = lo;
    double inHi = hi;
    Narrow(baseX, gdx, sx0 + kMargin, sx1 - 1.0 - kMargin, inLo, inHi);
    Narrow(baseY, gdy, sy0 + kMargin, sy1 - 1.0 - kMargin, inLo, inHi);
    int inFirst = std::max(xFirst, static_cast<int>(std::ceil(inLo)));
    int inLast = std::min(xLast, static_cast<int>(std::floor(inHi)));
    if (inHi < inLo || inLast < inFirst) {
      inFirst = xLast + 1;
      inLast = xLast;
    }
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    const auto fixedX = [&](int x) { return static_cast<std::int32_t>(std::floor((baseX + gdx * x) * kOne + 0.5)); };
    const auto fixedY = [&](int x) { return static_cast<std::int32_t>(std::floor((baseY + gdy * x) * kOne + 0.5)); };
    const auto edgeRun = [&](int from, int to) {
      std::int32_t gx = fixedX(from);
      std::int32_t gy = fixedY(from);
      for (int x = from; x <= to; ++x, gx += stepX, gy += stepY) {
        const int ix = gx >> 16;
        const int iy = gy >> 16;
        const std::uint32_t taps[4] = {fetch(ix, iy), fetch(ix + 1, iy), fetch(ix, iy + 1), fetch(ix + 1, iy + 1)};
        std::uint32_t colour = Bilinear(taps, 2, (gx >> 8) & 0xFF, (gy >> 8) & 0xFF);
        if (!plainTint) colour = pixel::Modulate(colour, modulation);
        out[x] = Over(colour, out[x]);
      }
    };
    edgeRun(xFirst, inFirst - 1);
    if (inFirst <= inLast) {
      if (plainTint) {
        InteriorRun<false>(out, inFirst, inLast, fixedX(inFirst), fixedY(inFirst), stepX, stepY, texels, w, modulation);
      } else {
        InteriorRun<true>(out, inFirst, inLast, fixedX(inFirst), fixedY(inFirst), stepX, stepY, texels, w, modulation);
      }
    }
    edgeRun(inLast + 1, xLast);
  }
}

}  // namespace engine::render
