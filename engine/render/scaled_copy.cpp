/*
 * Draws an upright, optionally mirrored and tinted part of a premultiplied image into a clipped
 * target rectangle with bilinear filtering. DrawScaledCopy maps output pixel centres to 16.16
 * texel coordinates, trims each output row to where the image has visible texels, and picks a row
 * routine: a plain copy when no fraction is left, row mixing once per texel for steps of up to two
 * texels under SSE2, or filtering per pixel otherwise. FindVisibleRuns supplies the trimming spans
 * and must be run again when the image's pixels change. The SSE2 routines share one rounding, so a
 * picture keeps its look when the scale moves it from one to another.
 */
#include "engine/render/scaled_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {
namespace {

// Texel coordinates are 16.16 fixed point: this bound keeps every step inside 31 bits.
constexpr double kMaxSqueeze = 4096.0;
// One whole texel in 16.16: the upper bits hold the column, the lower 16 the fraction.
constexpr double kOne = 65536.0;

// Pixels whose centre is inside [from, to): [first, end) clamped to [lo, hi).
void CoveredPixels(double from, double to, int lo, int hi, int& first, int& end) {
  // From 2.5 to 5.5 gives first 2 and end 5, the pixels with centres 2.5, 3.5 and 4.5. Rectangles
  // sharing an edge therefore neither overlap nor leave a gap. The clamp happens in double, before
  // the cast, because a far-off coordinate would not fit an int.
  first = static_cast<int>(std::clamp(std::ceil(from - 0.5), static_cast<double>(lo), static_cast<double>(hi)));
  end = static_cast<int>(std::clamp(std::ceil(to - 0.5), static_cast<double>(lo), static_cast<double>(hi)));
}

// The two image rows one output row mixes, with `fy` (0..255) as the weight of `bottom`. Both
// pointers stand at column 0 of the image, not of the drawn part, so they are indexed with
// absolute columns.
struct Row {
  const std::uint32_t* top;
  const std::uint32_t* bottom;
  std::uint32_t fy;
};

#if defined(__SSE2__)
// The filtered texel (tinted), blended over `dst`, in 16-bit lanes: one pass, no scalar channel work.
template <bool kTinted>
std::uint32_t FilterOver(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t fx, std::uint32_t fy,
                         __m128i tint, std::uint32_t dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  // Halving the weight to 0..127 keeps the largest product, 255 * 127 = 32385, plus the rounding
  // 64 inside a signed 16-bit lane. The differences can be negative, which is why the shifts by 7
  // are arithmetic.
  const __m128i wy = _mm_set1_epi16(static_cast<short>(fy >> 1));
  // Rounded, not floored: soft glows would lose a level at every mix.
  const __m128i round = _mm_set1_epi16(64);
  const __m128i rows =
      _mm_add_epi16(t, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), wy), round), 7));
  // Moves the right texel into the low four lanes, so the next step mixes left with right there;
  // the high lanes hold leftovers that are not returned.
  const __m128i right = _mm_srli_si128(rows, 8);
  const __m128i wx = _mm_set1_epi16(static_cast<short>(fx >> 1));
  __m128i colour =
      _mm_add_epi16(rows, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, rows), wx), round), 7));
  const __m128i half = _mm_set1_epi16(128);
  // A tint factor reaches 256, so the product can be 65280; with the 128 added it still fits an
  // unsigned lane, and the shift must be the logical one.
  if constexpr (kTinted) colour = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, tint), half), 8);
  // Lanes run B, G, R, A, so lane 3 is alpha.
  const int alpha = _mm_extract_epi16(colour, 3);
  if (alpha == 0) return dst;
  if (alpha >= 255) return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(colour, zero)));
  // What the destination keeps, out of 256. Taking off one more from alpha 128 up spreads 0..255
  // over 0..256: alpha 127 keeps 129, alpha 128 keeps 127.
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - alpha - (alpha >> 7)));
  const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst)), zero);
  const __m128i kept = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, keep), half), 8);
  // The pack saturates, so rounding that lifts a sum above 255 cannot wrap into a dark pixel.
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(colour, kept), zero)));
}
#endif

// Where the four taps of the pixel at texel x `gx` are; false when all four are clear (the pixel
// stays as it is). Taps past the part repeat its edge texels, as the turned copies do.
inline bool TapsOf(std::int32_t gx, const Row& row, int sx0, int sx1, unsigned inner, std::uint32_t (&edge)[4],
                   const std::uint32_t*& top, const std::uint32_t*& bottom) {
  // The shift rounds down for negative coordinates too, so a position of -0.25 gives column -1
  // with fraction 0.75.
  const int ix = gx >> 16;
  // One unsigned comparison tests both ends: for a part 4..8 `inner` is 3, columns 4, 5 and 6
  // pass, 7 lacks a right neighbour, and 3 wraps to a huge number and fails.
  if (static_cast<unsigned>(ix - sx0) < inner) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    // Reads two neighbouring texels in one go; memcpy because a texel address need not be aligned
    // for 64 bits.
    std::memcpy(&a, row.top + ix, sizeof a);
    std::memcpy(&b, row.bottom + ix, sizeof b);
    top = row.top + ix;
    bottom = row.bottom + ix;
    return (a | b) != 0;
  }
  // Clamping each tap on its own makes both the same texel beyond an edge, or in a part one texel
  // wide, so the weight stops mattering and no texel outside the part bleeds in.
  const int a = std::clamp(ix, sx0, sx1 - 1);
  const int b = std::clamp(ix + 1, sx0, sx1 - 1);
  edge[0] = row.top[a];
  edge[1] = row.top[b];
  edge[2] = row.bottom[a];
  edge[3] = row.bottom[b];
  top = edge;
  bottom = edge + 2;
  // Not tested for clear texels here; the blend itself then leaves the pixel unchanged.
  return true;
}

#if defined(__SSE2__)
// Two output pixels at once, lane for lane the arithmetic of FilterOver: pixel a in the low
// half of each register, pixel b in the high half.
template <bool kTinted>
void FilterPairOver(const std::uint32_t* topA, const std::uint32_t* bottomA, std::uint32_t fxA,
                    const std::uint32_t* topB, const std::uint32_t* bottomB, std::uint32_t fxB, std::uint32_t fy,
                    __m128i tint, std::uint32_t* out) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(topA)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(topB)));
  const __m128i b = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottomA)),
                                       _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottomB)));
  const __m128i wy = _mm_set1_epi16(static_cast<short>(fy >> 1));
  const __m128i round = _mm_set1_epi16(64);
  const auto mixRows = [&](__m128i up, __m128i down) {
    return _mm_add_epi16(up, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(down, up), wy), round), 7));
  };
  const __m128i rowsA = mixRows(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero));
  const __m128i rowsB = mixRows(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero));
  // Each of rowsA and rowsB holds one pixel's left and right texel. Regrouping them puts both left
  // texels in one register and both right ones in the other, so a single mix serves both pixels.
  const __m128i left = _mm_unpacklo_epi64(rowsA, rowsB);
  const __m128i right = _mm_unpackhi_epi64(rowsA, rowsB);
  // The pixels share `fy`, being in one output row, but each has its own horizontal weight.
  const __m128i wx =
      _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(fxA >> 1)), _mm_set1_epi16(static_cast<short>(fxB >> 1)));
  __m128i colour =
      _mm_add_epi16(left, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), wx), round), 7));
  const __m128i half = _mm_set1_epi16(128);
  if constexpr (kTinted) colour = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, tint), half), 8);
  // Copies each pixel's alpha into all four of its lanes, so the factors below apply per channel
  // without leaving the register.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
  // Alpha 255 gives 256 - 255 - 1 = 0, so an opaque pixel replaces the destination without a
  // branch of its own.
  const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), alpha), _mm_srli_epi16(alpha, 7));
  const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out)), zero);
  const __m128i kept = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, keep), half), 8);
  // A clear pixel keeps what is under it exactly.
  const __m128i clear = _mm_cmpeq_epi16(alpha, zero);
  // Rounding can leave a little colour where alpha came out as 0; the mask drops it, matching the
  // early return in FilterOver.
  const __m128i mixed = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, _mm_add_epi16(colour, kept)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, zero));
}
#endif

// One row of output pixels [from, to), texel x in 16.16 starting at `gx`.
template <bool kTinted>
void BlendRow(std::uint32_t* out, int from, int to, std::int32_t gx, std::int32_t stepX, const Row& row, int sx0,
              int sx1, const pixel::Modulation& m) {
  const auto inner = static_cast<unsigned>(sx1 - 1 - sx0);  // columns whose right tap is inside too
  // TapsOf may point into these buffers, so two pixels filtered together need one each, or the
  // second call would overwrite the first one's taps.
  std::uint32_t edgeA[4];
  std::uint32_t edgeB[4];
  const std::uint32_t* topA = nullptr;
  const std::uint32_t* bottomA = nullptr;
  int x = from;
#if defined(__SSE2__)
  // Channel factors out of 256 (255 counts as whole), lanes in memory order B, G, R, A, twice.
  const auto k = [](std::uint32_t v) { return static_cast<short>(v + (v >> 7)); };
  const __m128i tint = _mm_setr_epi16(k(m.b), k(m.g), k(m.r), k(m.a), k(m.b), k(m.g), k(m.r), k(m.a));
  static constexpr std::uint32_t kClear[2] = {0, 0};
  const std::uint32_t* topB = nullptr;
  const std::uint32_t* bottomB = nullptr;
  for (; x + 1 < to; x += 2, gx += 2 * stepX) {
    const bool seenA = TapsOf(gx, row, sx0, sx1, inner, edgeA, topA, bottomA);
    const bool seenB = TapsOf(gx + stepX, row, sx0, sx1, inner, edgeB, topB, bottomB);
    if (!seenA && !seenB) continue;
    // The pair is blended as a whole, so a clear pixel next to a visible one gets zero texels,
    // which leave its destination as it was.
    if (!seenA) topA = bottomA = kClear;
    if (!seenB) topB = bottomB = kClear;
    // Bits 8 to 15 of the coordinate are the weight: 0x00038000 is column 3 with weight 128,
    // halfway to column 4.
    FilterPairOver<kTinted>(topA, bottomA, static_cast<std::uint32_t>((gx >> 8) & 0xFF), topB, bottomB,
                            static_cast<std::uint32_t>(((gx + stepX) >> 8) & 0xFF), row.fy, tint, out + x);
  }
  // An odd count leaves one pixel; the pair routine would write a second one past `to`.
  if (x < to && TapsOf(gx, row, sx0, sx1, inner, edgeA, topA, bottomA)) {
    out[x] = FilterOver<kTinted>(topA, bottomA, static_cast<std::uint32_t>((gx >> 8) & 0xFF), row.fy, tint, out[x]);
  }
#else
  for (; x < to; ++x, gx += stepX) {
    if (!TapsOf(gx, row, sx0, sx1, inner, edgeA, topA, bottomA)) continue;
    // This path uses 8-bit weights and rounds down, so its results can differ by a level or so
    // from the SSE2 one.
    std::uint32_t colour = pixel::Bilinear(topA, bottomA, static_cast<std::uint32_t>((gx >> 8) & 0xFF), row.fy);
    if constexpr (kTinted) colour = pixel::Modulate(colour, m);
    if (colour == 0) continue;
    out[x] = pixel::Over(colour, out[x]);
  }
#endif
}

#if defined(__SSE2__)
// Output pixels a mixed row serves at once: with at most two texels a pixel, its texels fit
// the stack buffer below.
constexpr int kSpanPixels = 256;
// 255 steps of at most two texels span 510 columns; with the first column and the last right
// neighbour that makes 512, within the 516 held here. Raising the step limit in DrawScaledCopy
// without enlarging this would overrun the buffer.
constexpr int kSpanTexels = 2 * kSpanPixels + 4;

// Blends a filtered pixel pair (lanes: pixel a low, pixel b high) over `under`, as FilterPairOver.
template <bool kTinted>
[[gnu::always_inline]] inline __m128i MixOver(__m128i left, __m128i right, __m128i wx, __m128i tint, __m128i under) {
  // Only the low eight bytes of `under` and of the result matter. A caller with a single pixel
  // takes the low four bytes and ignores the rest.
  const __m128i zero = _mm_setzero_si128();
  const __m128i round = _mm_set1_epi16(64);
  const __m128i half = _mm_set1_epi16(128);
  __m128i colour =
      _mm_add_epi16(left, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), wx), round), 7));
  if constexpr (kTinted) colour = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, tint), half), 8);
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), alpha), _mm_srli_epi16(alpha, 7));
  const __m128i wide = _mm_unpacklo_epi8(under, zero);
  const __m128i kept = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(wide, keep), half), 8);
  const __m128i clear = _mm_cmpeq_epi16(alpha, zero);
  const __m128i mixed = _mm_or_si128(_mm_and_si128(clear, wide), _mm_andnot_si128(clear, _mm_add_epi16(colour, kept)));
  return _mm_packus_epi16(mixed, zero);
}

// The same pixels as BlendRow for copies of at most two texels a pixel: the picture's two rows
// are mixed once per texel (not once per pixel), then each pixel mixes two neighbours of that.
template <bool kTinted>
void BlendMixedRow(std::uint32_t* out, int from, int to, std::int32_t gx, std::int32_t stepX, const Row& row, int sx0,
                   int sx1, const pixel::Modulation& m) {
  const auto k = [](std::uint32_t v) { return static_cast<short>(v + (v >> 7)); };
  const __m128i tint = _mm_setr_epi16(k(m.b), k(m.g), k(m.r), k(m.a), k(m.b), k(m.g), k(m.r), k(m.a));
  const __m128i zero = _mm_setzero_si128();
  const __m128i wy = _mm_set1_epi16(static_cast<short>(row.fy >> 1));
  const __m128i round = _mm_set1_epi16(64);
  const auto mixRows = [&](__m128i up, __m128i down) {
    return _mm_add_epi16(up, _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(down, up), wy), round), 7));
  };
  // Texel columns past the part repeat its edge: a pixel's left tap is clamped to [sx0 - 1, sx1 - 1]
  // and the mixed row holds columns [lo, hi], column c standing for clamp(c, sx0, sx1 - 1).
  const auto column = [&](std::int32_t g) { return std::clamp(g >> 16, sx0 - 1, sx1 - 1); };
  alignas(16) std::int16_t mixed[kSpanTexels * 4];
  for (int x = from; x < to;) {
    // Long rows are cut into spans so that `mixed` can stay on the stack; `x` and `gx` run on from
    // one span to the next.
    const int end = std::min(to, x + kSpanPixels);
    const std::int32_t gLast = gx + (end - 1 - x) * stepX;
    // The step is constant, so the first and last pixel bound the columns in between; min and max
    // cover mirrored copies, where `gx` falls.
    const int lo = std::min(column(gx), column(gLast));
    const int hi = std::max(column(gx), column(gLast)) + 1;
    for (int c = lo; c <= hi;) {
      std::int16_t* at = mixed + static_cast<std::ptrdiff_t>(c - lo) * 4;
      // Two texels at a time only where both lie inside the part and both columns are wanted; this
      // keeps the load within the part and the store within the span's columns.
      if (c >= sx0 && c + 1 < sx1 && c + 1 <= hi) {
        const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.top + c)), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.bottom + c)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), mixRows(t, b));
        c += 2;
        continue;
      }
      const int edge = std::clamp(c, sx0, sx1 - 1);
      const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row.top[edge])), zero);
      const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row.bottom[edge])), zero);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(at), mixRows(t, b));
      ++c;
    }
    const auto pairAt = [&](std::int32_t g) {
      // Loads a column and its right neighbour, four lanes each. A column starts at a multiple of
      // 8 bytes, not 16, hence the unaligned load.
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + static_cast<std::ptrdiff_t>(column(g) - lo) * 4));
    };
    const auto weight = [](std::int32_t g) { return static_cast<short>(((g >> 8) & 0xFF) >> 1); };
    for (; x + 1 < end; x += 2, gx += 2 * stepX) {
      const __m128i a = pairAt(gx);
      const __m128i b = pairAt(gx + stepX);
      // Both clear: the pixels stay exactly as they are.
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), zero)) == 0xFFFF) continue;
      const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(weight(gx)), _mm_set1_epi16(weight(gx + stepX)));
      const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + x));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x),
                       MixOver<kTinted>(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b), wx, tint, under));
    }
    // The span length is even, so a single pixel can remain only at the end of the whole row.
    if (x < end) {
      const __m128i a = pairAt(gx);
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, zero)) != 0xFFFF) {
        const __m128i wx = _mm_set1_epi16(weight(gx));
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(out[x]));
        // The high half of `a` is the right neighbour, moved down to face the left one; only the
        // low pixel of the result is stored.
        out[x] = static_cast<std::uint32_t>(
            _mm_cvtsi128_si32(MixOver<kTinted>(a, _mm_unpackhi_epi64(a, a), wx, tint, under)));
      }
      ++x;
      gx += stepX;
    }
  }
}
#endif

// Whole-pixel copies at whole-pixel places: every pixel is one texel.
template <bool kTinted>
void CopyRow(std::uint32_t* out, int from, int to, std::int32_t gx, std::int32_t stepX, const std::uint32_t* texels,
             int sx0, int sx1, const pixel::Modulation& m) {
  for (int x = from; x < to; ++x, gx += stepX) {
    // The coordinate has no fraction here, so the shift gives the exact texel; the clamp repeats
    // the edge as the filtered routines do.
    std::uint32_t colour = texels[std::clamp(gx >> 16, sx0, sx1 - 1)];
    if (colour == 0) continue;
    if constexpr (kTinted) colour = pixel::Modulate(colour, m);
    out[x] = pixel::Over(colour, out[x]);
  }
}

}  // namespace

std::vector<TexelRun> VisibleRuns(const ArgbImage& image) {
  std::vector<TexelRun> runs;
  FindVisibleRuns(image, runs);
  return runs;
}

void FindVisibleRuns(const ArgbImage& image, std::vector<TexelRun>& runs) {
  // Existing storage is reused, so a caller that keeps the vector avoids allocating again for
  // images of the same height.
  runs.resize(static_cast<std::size_t>(std::max(0, image.height)));
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width;
    int first = 0;
    while (first < image.width && row[first] == 0) ++first;
    int end = image.width;
    while (end > first && row[end - 1] == 0) --end;
    // The words 0, 0, c, c, 0 give {2, 4}. A fully clear row gives {width, width}, an empty run,
    // and clear texels between visible ones stay inside the run. Clear means the whole word is
    // zero, not just its alpha.
    runs[static_cast<std::size_t>(y)] = {first, end};
  }
}

void DrawScaledCopy(const ArgbTarget& target, const ArgbImage& image, std::span<const TexelRun> runs,
                    const Rect& source, const Rect& dest, Tint8 tint, bool flipX, bool flipY) {
  if (image.width > kMaxTurnableSize || image.height > kMaxTurnableSize) return;
  // Written as !(x > 0) so that a NaN size is turned away along with zero and negative ones.
  if (target.pixels == nullptr || image.pixels.empty() || !(dest.width > 0.0f) || !(dest.height > 0.0f)) return;
  if (!std::isfinite(dest.x) || !std::isfinite(dest.y) || !std::isfinite(dest.width) || !std::isfinite(dest.height)) {
    return;
  }
  if (tint.a == 0) return;
  // Runs are indexed by image row below, so a list of another length is dropped and rows are drawn
  // untrimmed.
  if (runs.size() != static_cast<std::size_t>(image.height)) runs = {};
  const bool whole = source.width <= 0.0f || source.height <= 0.0f;
  // The part is rounded to whole texels and clamped to the image, so the row routines can index
  // from sx0 to sx1 - 1 without further checks.
  const int sx0 = whole ? 0 : std::clamp(static_cast<int>(std::lround(source.x)), 0, image.width);
  const int sy0 = whole ? 0 : std::clamp(static_cast<int>(std::lround(source.y)), 0, image.height);
  const int sx1 =
      whole ? image.width : std::clamp(static_cast<int>(std::lround(source.x + source.width)), 0, image.width);
  const int sy1 =
      whole ? image.height : std::clamp(static_cast<int>(std::lround(source.y + source.height)), 0, image.height);
  if (sx1 <= sx0 || sy1 <= sy0) return;

  // Texels per output pixel, negative when mirrored: 64 texels over 128 pixels give 0.5, or -0.5
  // flipped.
  const double su = (sx1 - sx0) / static_cast<double>(dest.width) * (flipX ? -1.0 : 1.0);
  const double sv = (sy1 - sy0) / static_cast<double>(dest.height) * (flipY ? -1.0 : 1.0);
  if (std::fabs(su) > kMaxSqueeze || std::fabs(sv) > kMaxSqueeze) return;
  int xFirst = 0;
  int xEnd = 0;
  int yFirst = 0;
  int yEnd = 0;
  // Widened to double before adding, so a large position does not swallow a small width.
  CoveredPixels(dest.x, static_cast<double>(dest.x) + dest.width, target.x0, target.x1, xFirst, xEnd);
  CoveredPixels(dest.y, static_cast<double>(dest.y) + dest.height, target.y0, target.y1, yFirst, yEnd);
  if (xEnd <= xFirst || yEnd <= yFirst) return;

  // Output pixel centre -> texel coordinate, half a texel before it (bilinear taps at i and i + 1).
  const double cx = dest.x + dest.width * 0.5;
  const double cy = dest.y + dest.height * 0.5;
  // Mapping runs from centre to centre, so mirroring needs only the sign of the step and no other
  // offset.
  const double midU = (sx0 + sx1) * 0.5;
  const double midV = (sy0 + sy1) * 0.5;
  // Texels 0..4 drawn at x = 10 with width 8 give su = 0.5 and baseX = 2 + 0.5 * (0.5 - 14) - 0.5
  // = -5.25. Pixel 10 then lies at -0.25, between column -1, which repeats column 0, and column 0.
  const double baseX = midU + su * (0.5 - cx) - 0.5;  // texel x at output x = 0
  const auto fixed = [](double g) { return static_cast<std::int32_t>(std::floor(g * kOne + 0.5)); };
  // Rounding the step costs at most half of 1/65536 texel per pixel, about 1/32 texel after 4096
  // pixels.
  const auto stepX = static_cast<std::int32_t>(std::lround(su * kOne));
  const std::int32_t gxFirst = fixed(baseX + su * xFirst);
  // With no fraction in the start or the step, none can appear further along the row. That holds
  // for copies at original size, mirrored or not, and for some whole-number shrinks.
  const bool wholeColumns = (stepX & 0xFFFF) == 0 && (gxFirst & 0xFFFF) == 0;
#if defined(__SSE2__)
  // Enlarged (and mildly shrunk) copies mix the picture's rows once per texel.
  const bool mixRowsOnce = std::abs(stepX) <= 2 * 65536;
#else
  constexpr bool mixRowsOnce = false;
#endif

  const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  // The pixels are premultiplied, so lowering alpha must lower the colours as well: red 128 with
  // alpha 128 gives a factor of 128 * 128 / 255 = 64.
  const pixel::Modulation m{tint.r * tint.a / 255u, tint.g * tint.a / 255u, tint.b * tint.a / 255u, tint.a};
  const std::uint32_t* texels = image.pixels.data();
  const std::ptrdiff_t w = image.width;
  constexpr double kFar = std::numeric_limits<double>::infinity();

  for (int y = yFirst; y < yEnd; ++y) {
    // Worked out anew for each row, so no error builds up from top to bottom.
    const std::int32_t gy = fixed(midV + sv * (y + 0.5 - cy) - 0.5);
    const auto fy = static_cast<std::uint32_t>((gy >> 8) & 0xFF);
    const int r0 = std::clamp(gy >> 16, sy0, sy1 - 1);
    // With weight 0 the lower row adds nothing; using r0 twice also keeps its run from widening
    // the span below.
    const int r1 = fy == 0 ? r0 : std::clamp((gy >> 16) + 1, sy0, sy1 - 1);
    int from = xFirst;
    int to = xEnd;
    if (!runs.empty()) {
      const TexelRun& a = runs[static_cast<std::size_t>(r0)];
      const TexelRun& b = runs[static_cast<std::size_t>(r1)];
      // Starts as an empty range, so two clear rows leave t1 <= t0 and the output row is skipped.
      int t0 = sx1;
      int t1 = sx0;
      for (const TexelRun& run : {a, b}) {
        // A clear row's run sits at the image width and would otherwise stretch t1 to the right
        // edge.
        if (run.end <= run.first) continue;
        t0 = std::min(t0, run.first);
        t1 = std::max(t1, run.end);
      }
      t0 = std::max(t0, sx0);
      t1 = std::min(t1, sx1);
      if (t1 <= t0) continue;
      // Pixels whose taps can reach [t0, t1): texel x in (t0 - 1, t1), unbounded where the part's edge repeats.
      const double gLo = t0 > sx0 ? t0 - 1.0 : -kFar;
      const double gHi = t1 < sx1 ? static_cast<double>(t1) : kFar;
      // Solves the mapping for the output x. With baseX -5.25, su 0.5 and visible texels 2..3
      // inside a part 0..4, the limits 1 and 3 become 12.5 and 16.5, which the slack widens to
      // pixels 11..18. A mirrored copy has a negative `su` and yields the limits in reverse, hence
      // the swap.
      double lo = (gLo - baseX) / su;
      double hi = (gHi - baseX) / su;
      if (lo > hi) std::swap(lo, hi);
      // A pixel of slack each side covers fixed-point drift.
      lo = std::clamp(std::floor(lo) - 1.0, static_cast<double>(xFirst), static_cast<double>(xEnd));
      hi = std::clamp(std::ceil(hi) + 2.0, static_cast<double>(xFirst), static_cast<double>(xEnd));
      from = static_cast<int>(lo);
      to = static_cast<int>(hi);
      if (to <= from) continue;
    }
    // Counted from xFirst rather than computed from `from`, so trimming does not shift a pixel's
    // texel position. The product is taken in 64 bits before it is narrowed.
    const auto gx = static_cast<std::int32_t>(gxFirst + static_cast<std::int64_t>(from - xFirst) * stepX);
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    const Row row{texels + r0 * w, texels + r1 * w, fy};
    // The plain copy reads one row and one texel per pixel, so it needs both directions free of a
    // fraction.
    if (wholeColumns && fy == 0) {
      if (plainTint) {
        // The tint is a template argument, so untinted copies carry no per-pixel test or
        // multiplication for it.
        CopyRow<false>(out, from, to, gx, stepX, row.top, sx0, sx1, m);
      } else {
        CopyRow<true>(out, from, to, gx, stepX, row.top, sx0, sx1, m);
      }
    } else if (mixRowsOnce) {
#if defined(__SSE2__)
      if (plainTint) {
        BlendMixedRow<false>(out, from, to, gx, stepX, row, sx0, sx1, m);
      } else {
        BlendMixedRow<true>(out, from, to, gx, stepX, row, sx0, sx1, m);
      }
#endif
    } else if (plainTint) {
      BlendRow<false>(out, from, to, gx, stepX, row, sx0, sx1, m);
    } else {
      BlendRow<true>(out, from, to, gx, stepX, row, sx0, sx1, m);
    }
  }
}

}  // namespace engine::render
