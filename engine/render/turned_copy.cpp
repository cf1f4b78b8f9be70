#include "engine/render/turned_copy.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// Texel coordinates are 16.16 fixed point: these bounds keep every step inside 31 bits.
constexpr double kMaxSqueeze = 4096.0;

// Colours are handled two channels at a time: red and blue in one word, alpha and green in another.
constexpr std::uint32_t kLowLanes = 0x00FF00FFu;
constexpr std::uint32_t kHighLanes = 0xFF00FF00u;

// Every channel times `k` / 256.
std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
  const std::uint32_t rb = (((c & kLowLanes) * k + 0x00800080u) >> 8) & kLowLanes;
  const std::uint32_t ag = (((c >> 8) & kLowLanes) * k + 0x00800080u) & kHighLanes;
  return rb | ag;
}

// Premultiplied source over destination.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t alpha = src >> 24;
  if (alpha == 255) return src;
  return src + Scale(dst, 256 - alpha - (alpha >> 7));
}

#if !defined(__SSE2__)
// a + (b - a) * f / 256, f in 0..256, for all four channels at once.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & kLowLanes) * g + (b & kLowLanes) * f) >> 8) & kLowLanes;
  const std::uint32_t ag = (((a >> 8) & kLowLanes) * g + ((b >> 8) & kLowLanes) * f) & kHighLanes;
  return rb | ag;
}
#endif

// The bilinear mix of the 2 x 2 texels from `p` (rows `pitch` texels apart); weights 0..255.
std::uint32_t Bilinear(const std::uint32_t* p, std::ptrdiff_t pitch, std::uint32_t fx, std::uint32_t fy) {
#if defined(__SSE2__)
  // Eight 16-bit lanes hold two texels. Weights drop to 7 bits so a signed difference times a
  // weight fits a lane: rows mix first, then the two columns.
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)), zero);
  const __m128i wy = _mm_set1_epi16(static_cast<short>(fy >> 1));
  const __m128i rows = _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), wy), 7));
  const __m128i right = _mm_srli_si128(rows, 8);
  const __m128i wx = _mm_set1_epi16(static_cast<short>(fx >> 1));
  const __m128i mixed = _mm_add_epi16(rows, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, rows), wx), 7));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
  return Lerp(Lerp(p[0], p[1], fx), Lerp(p[pitch], p[pitch + 1], fx), fy);
#endif
}

std::uint32_t Modulate(std::uint32_t c, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  const std::uint32_t a = (c >> 24) * ma / 255;
  const std::uint32_t r = ((c >> 16) & 0xFF) * mr / 255;
  const std::uint32_t g = ((c >> 8) & 0xFF) * mg / 255;
  const std::uint32_t b = (c & 0xFF) * mb / 255;
  return a << 24 | r << 16 | g << 8 | b;
}

struct Modulation {
  std::uint32_t r, g, b, a;
};

// A run of pixels whose taps all fall inside the picture's part: no bounds to check.
template <bool kTinted>
void InteriorRun(std::uint32_t* out, int from, int to, std::int32_t gx, std::int32_t gy, std::int32_t stepX,
                 std::int32_t stepY, const std::uint32_t* texels, std::ptrdiff_t pitch, const Modulation& m) {
  for (int x = from; x <= to; ++x, gx += stepX, gy += stepY) {
    const std::uint32_t* p = texels + static_cast<std::ptrdiff_t>(gy >> 16) * pitch + (gx >> 16);
    std::uint32_t colour =
        Bilinear(p, pitch, static_cast<std::uint32_t>((gx >> 8) & 0xFF), static_cast<std::uint32_t>((gy >> 8) & 0xFF));
    if constexpr (kTinted) colour = Modulate(colour, m.r, m.g, m.b, m.a);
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
        if (!plainTint) colour = Modulate(colour, mr, mg, mb, tint.a);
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
