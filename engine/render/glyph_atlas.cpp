/*
 * Lays out a line in one step and paints it in another. LayOutLine decodes the text, fetches each
 * glyph from a cache keyed by clamped size, bold and italic, and records pen positions, box,
 * baseline and shift; DrawLine then copies ink from those records. The records point into the
 * cached faces, so DrawLine must run before the next layout and before ReleaseUnusedSince drops
 * the face they came from.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine::render {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr std::size_t kLongestKeptLine = 256;

// The next code point of UTF-8 `text` from `at`, which it moves on; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // Reads one byte unconditionally, so `at` must be below text.size().
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int more = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    code = lead & 0x07u;
  } else {
    return U'\uFFFD';
  }
  for (int i = 0; i < more; ++i) {
    // The offending byte is not consumed, so it is decoded afresh: E2 followed by 'A' gives
    // U+FFFD, then 'A'.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'\uFFFD';
    code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
  }
  return code;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextRasterizer& fonts) : fonts_(fonts) { line_.reserve(kLongestKeptLine); }

GlyphAtlas::Face& GlyphAtlas::FaceFor(const TextStyle& style) {
  const FaceKey key{std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize), style.bold, style.italic};
  return faces_[key];
}

GlyphAtlas::Glyph GlyphAtlas::Draw(char32_t codepoint, const TextStyle& style) {
  Glyph glyph;
  if (auto raster = fonts_.RenderGlyph(codepoint, style)) {
    glyph.raster = std::move(*raster);
    glyph.drawable = true;
  }
  return glyph;
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphOf(Face& face, char32_t codepoint, const TextStyle& style) {
  if (codepoint >= kFirstPrintable && codepoint <= kLastPrintable) {
    const std::size_t index = codepoint - kFirstPrintable;
    if (!face.tried[index]) {
      const bool digit = codepoint >= U'0' && codepoint <= U'9';
      for (char32_t code = digit ? U'0' : codepoint; code <= (digit ? U'9' : codepoint); ++code) {
        const std::size_t at = code - kFirstPrintable;
        if (face.tried[at]) continue;
        face.printable[at] = Draw(code, style);
        // Set even when the font had no glyph, so a failed one is not asked for again.
        face.tried[at] = true;
      }
    }
    return face.printable[index];
  }
  auto it = face.others.find(codepoint);
  // std::map nodes do not move, so glyph pointers held in line_ survive later insertions for the
  // same line.
  if (it == face.others.end()) it = face.others.emplace(codepoint, Draw(codepoint, style)).first;
  return it->second;
}

std::optional<PixelSize> GlyphAtlas::LayOutLine(std::string_view text, const TextStyle& style, std::uint64_t frame) {
  // Cleared before the first check, so a text refused below leaves an empty box and DrawLine makes
  // an empty image.
  lineBox_ = {};
  if (text.empty() || fonts_.SynthesizesStyle(style)) return std::nullopt;
  Face& face = FaceFor(style);
  face.lastUsed = frame;
  // Where each glyph goes, and the line's box: from the leftmost ink (or the pen's start) to the
  // furthest ink or advance; the baseline as low as the highest-reaching glyph needs.
  line_.clear();
  int pen = 0;
  int left = 0;
  int right = 0;
  int baseline = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code < kFirstPrintable || code == 0x7F) return std::nullopt;
    const Glyph& glyph = GlyphOf(face, code, style);
    if (!glyph.drawable) return std::nullopt;
    const RasterGlyph& raster = glyph.raster;
    // A glyph whose ink reaches left of the pen's start makes left negative, which widens the box
    // instead of cutting ink: left -2 and right 30 give 32.
    left = std::min(left, pen + raster.minX);
    right = std::max(right, pen + std::max(raster.advance, raster.maxX));
    baseline = std::max(baseline, raster.baseline);
    line_.push_back({&raster, pen});
    pen += raster.advance;
  }
  int height = 0;
  for (const Placed& placed : line_) {
    // Glyphs share one baseline, so a shallower one sits lower: line height 14 and baseline 10
    // beside a baseline of 12 needs 14 + 12 - 10 = 16 rows.
    height = std::max(height, placed.glyph->lineHeight + baseline - placed.glyph->baseline);
  }
  const int width = right - left;
  if (width <= 0 || height <= 0 || std::max(width, style.wrapWidth) > kMaxTurnableSize) return std::nullopt;
  if (style.wrapWidth > 0 && width > style.wrapWidth) return std::nullopt;
  // A centred or right-aligned line that may wrap is placed in a box as wide as the wrap.
  const bool aligned = style.wrapWidth > 0 && style.lineAlign != LineAlign::Left;
  const int boxWidth = aligned ? style.wrapWidth : width;
  // Wrap 100 and width 31: centred shifts by 50 - 15 = 35, right-aligned by 69. Halving each
  // separately rounds differently from halving the difference, which would give 34.
  lineShift_ = !aligned ? 0 : style.lineAlign == LineAlign::Center ? boxWidth / 2 - width / 2 : boxWidth - width;
  lineLeft_ = left;
  lineBaseline_ = baseline;
  lineBox_ = {boxWidth, height};
  return lineBox_;
}

void GlyphAtlas::DrawLine(ArgbImage& image) const {
  const int width = lineBox_.width;
  const int height = lineBox_.height;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0u);
  for (const Placed& placed : line_) {
    const RasterGlyph& raster = *placed.glyph;
    const int x0 = placed.pen + raster.inkX - lineLeft_ + lineShift_;
    const int y0 = raster.inkY + lineBaseline_ - raster.baseline;
    for (int y = 0; y < raster.inkHeight; ++y) {
      const int row = y0 + y;
      if (row < 0 || row >= height) continue;
      const std::uint8_t* from = raster.coverage.data() + static_cast<std::ptrdiff_t>(y) * raster.inkWidth;
      std::uint32_t* to = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * width;
      for (int x = 0; x < raster.inkWidth; ++x) {
        const int column = x0 + x;
        if (column < 0 || column >= width) continue;
        // Where two glyphs' ink meets, their coverage bits are or'ed, as SDL_ttf draws it.
        const std::uint32_t alpha = (to[column] >> 24) | from[x];
        // Premultiplied white has all four channels equal to alpha: 0x80 is stored as 0x80808080.
        to[column] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
      }
    }
  }
}

void GlyphAtlas::ReleaseUnusedSince(std::uint64_t frame) {
  // A face used in `frame` itself stays; only older ones go.
  std::erase_if(faces_, [frame](const auto& entry) { return entry.second.lastUsed < frame; });
}

}  // namespace engine::render
