#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine::render {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr std::size_t kLongestKeptLine = 256;

// The next code point of UTF-8 `text` from `at`, which it moves on; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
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
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'\uFFFD';
    code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
  }
  return code;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextRasterizer& fonts) : fonts_(fonts) { line_.reserve(kLongestKeptLine); }

GlyphAtlas::Face& GlyphAtlas::FaceFor(const TextStyle& style) {
  const FaceKey key{std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize), style.bold, style.italic};
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  Face& face = faces_[key];
  for (char32_t code = kFirstPrintable; code <= kLastPrintable; ++code) {
    Glyph& glyph = face.printable[code - kFirstPrintable];
    if (auto raster = fonts_.RenderGlyph(code, style)) {
      glyph.raster = std::move(*raster);
      glyph.drawable = true;
    }
  }
  return face;
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphOf(Face& face, char32_t codepoint, const TextStyle& style) {
  if (codepoint >= kFirstPrintable && codepoint <= kLastPrintable) return face.printable[codepoint - kFirstPrintable];
  auto it = face.others.find(codepoint);
  if (it == face.others.end()) {
    Glyph glyph;
    if (auto raster = fonts_.RenderGlyph(codepoint, style)) {
      glyph.raster = std::move(*raster);
      glyph.drawable = true;
    }
    it = face.others.emplace(codepoint, std::move(glyph)).first;
  }
  return it->second;
}

bool GlyphAtlas::ComposeLine(std::string_view text, const TextStyle& style, ArgbImage& image, std::uint64_t frame) {
  if (text.empty() || fonts_.SynthesizesStyle(style)) return false;
  Face& face = FaceFor(style);
  face.lastUsed = frame;
  // Where each glyph goes, and the line's box: from the leftmost ink (or the pen's start) to the
  // furthest ink or advance, as tall as the tallest glyph's line.
  line_.clear();
  int pen = 0;
  int left = 0;
  int right = 0;
  int baseline = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code < kFirstPrintable || code == 0x7F) return false;
    const Glyph& glyph = GlyphOf(face, code, style);
    if (!glyph.drawable) return false;
    const RasterGlyph& raster = glyph.raster;
    left = std::min(left, pen + raster.minX);
    right = std::max(right, pen + std::max(raster.advance, raster.maxX));
    baseline = std::max(baseline, raster.baseline);
    line_.push_back({&raster, pen});
    pen += raster.advance;
  }
  int height = 0;
  for (const Placed& placed : line_) {
    height = std::max(height, placed.glyph->lineHeight + baseline - placed.glyph->baseline);
  }
  const int width = right - left;
  if (width <= 0 || height <= 0 || std::max(width, style.wrapWidth) > kMaxTurnableSize) return false;
  if (style.wrapWidth > 0 && width > style.wrapWidth) return false;
  // A centred or right-aligned line that may wrap is placed in a box as wide as the wrap.
  const bool aligned = style.wrapWidth > 0 && style.lineAlign != LineAlign::Left;
  const int boxWidth = aligned ? style.wrapWidth : width;
  const int shift = !aligned ? 0 : style.lineAlign == LineAlign::Center ? boxWidth / 2 - width / 2 : boxWidth - width;

  image.width = boxWidth;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(boxWidth) * height, 0u);
  for (const Placed& placed : line_) {
    const RasterGlyph& raster = *placed.glyph;
    const int x0 = placed.pen + raster.inkX - left + shift;
    const int y0 = raster.inkY + baseline - raster.baseline;
    for (int y = 0; y < raster.inkHeight; ++y) {
      const int row = y0 + y;
      if (row < 0 || row >= height) continue;
      const std::uint8_t* from = raster.coverage.data() + static_cast<std::ptrdiff_t>(y) * raster.inkWidth;
      std::uint32_t* to = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * boxWidth;
      for (int x = 0; x < raster.inkWidth; ++x) {
        const int column = x0 + x;
        if (column < 0 || column >= boxWidth) continue;
        // Where two glyphs' ink meets, their coverage bits are or'ed, as SDL_ttf draws it.
        const std::uint32_t alpha = (to[column] >> 24) | from[x];
        to[column] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
      }
    }
  }
  return true;
}

void GlyphAtlas::ReleaseUnusedSince(std::uint64_t frame) {
  std::erase_if(faces_, [frame](const auto& entry) { return entry.second.lastUsed < frame; });
}

}  // namespace engine::render
