/*
 * Renders whole texts and single glyphs through SDL_ttf from a small cache of open fonts. Both
 * paths go through FontFor, which gets the face from FaceFor and then sets its size, so a font's
 * size and alignment are shared state that lasts until the next call changes it. Nothing is drawn
 * unless the constructor managed to start SDL_ttf, which `ready_` records.
 */
#include "engine/render/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace engine::render {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

int WrapAlign(LineAlign align) {
  switch (align) {
    case LineAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case LineAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextRasterizer::TextRasterizer(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
  if (fontFile_.empty()) return;
  if (TTF_Init() != 0) {
    Log::Error(std::string("render: SDL_ttf does not start: ") + TTF_GetError());
    return;
  }
  ready_ = true;
}

// Fonts must be closed while SDL_ttf is still running, so CloseFonts comes first; TTF_Quit is
// called only to match a TTF_Init that succeeded.
TextRasterizer::~TextRasterizer() {
  CloseFonts();
  if (ready_) TTF_Quit();
}

void TextRasterizer::CloseFonts() {
  for (auto& [key, open] : fonts_) {
    if (open.font != nullptr) TTF_CloseFont(open.font);
  }
  fonts_.clear();
}

// The reference stays valid as other faces are added, since map nodes do not move. The size
// matters only on the first request for a face; FontFor adjusts it later.
TextRasterizer::OpenFont& TextRasterizer::FaceFor(const TextStyle& style) {
  const int size = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
  const auto key = std::make_pair(style.bold, style.italic);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // A real bold or oblique face reads better than the synthetic style.
    const auto face = SiblingFace(fontFile_, style.bold, style.italic);
    TTF_Font* font = TTF_OpenFont((face ? *face : fontFile_).c_str(), size);
    if (font == nullptr) {
      Log::Error("render: cannot open font " + fontFile_.string() + ": " + TTF_GetError());
    } else if (!face) {
      TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    }
    // A font that failed to open is stored too, as null, so the error is logged once per face and
    // the file is not tried again for every text.
    it = fonts_.emplace(key, OpenFont{font, size, !face}).first;
  }
  return it->second;
}

TTF_Font* TextRasterizer::FontFor(const TextStyle& style) {
  const int size = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
  OpenFont& open = FaceFor(style);
  // One font a face, set to each text's size: its glyph cache is the only one kept.
  if (open.font != nullptr && open.size != size) {
    if (TTF_SetFontSize(open.font, size) != 0) {
      Log::Error(std::string("render: cannot size font: ") + TTF_GetError());
      return nullptr;
    }
    open.size = size;
  }
  return open.font;
}

SDL_Surface* TextRasterizer::Render(const std::string& text, const TextStyle& style) {
  if (!ready_ || text.empty()) return nullptr;
  TTF_Font* font = FontFor(style);
  if (font == nullptr) return nullptr;
  // Set for each text because the alignment is kept in the font, which other texts of the face
  // share.
  TTF_SetFontWrappedAlign(font, WrapAlign(style.lineAlign));
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, style.wrapWidth)));
  if (rendered == nullptr) Log::Warning(std::string("render: text not drawn: ") + TTF_GetError());
  return rendered;
}

bool TextRasterizer::SynthesizesStyle(const TextStyle& style) {
  // The regular style returns before the lookup: `synthetic` records only that no sibling face was
  // found, which alone does not mean a style is being made up.
  if (!ready_ || (!style.bold && !style.italic)) return false;
  return FaceFor(style).synthetic;
}

std::optional<RasterGlyph> TextRasterizer::RenderGlyph(char32_t codepoint, const TextStyle& style) {
  if (!ready_) return std::nullopt;
  TTF_Font* font = FontFor(style);
  if (font == nullptr) return std::nullopt;
  RasterGlyph glyph;
  int minY = 0;
  int maxY = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &glyph.minX, &glyph.maxX, &minY, &maxY, &glyph.advance) != 0) {
    return std::nullopt;
  }
  // The glyph drawn alone is the line SDL_ttf makes of it: the pen starts where ink left of it fits.
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (drawn == nullptr) return std::nullopt;
  // In this format alpha is the top byte of each 32-bit pixel, which alphaAt relies on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  if (argb == nullptr) return std::nullopt;
  glyph.lineHeight = argb->h;
  const auto alphaAt = [argb](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  // The box starts inside out, so a glyph without ink keeps x1 <= x0 and returns with its metrics
  // and no coverage. The far ends are exclusive: ink in columns 2 to 5 gives x0 = 2, x1 = 6 and a
  // width of 4.
  int x0 = argb->w;
  int y0 = argb->h;
  int x1 = 0;
  int y1 = 0;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y + 1);
    }
  }
  // A line's top is moved up to hold ink that rises above the font's ascent, which then starts on the
  // top row.
  glyph.baseline = TTF_FontAscent(font);
  // With ascent 20 and maxY 24, ink on row 0 puts the baseline at 24; ink starting lower leaves it
  // at 20.
  if (y1 > y0 && y0 == 0) glyph.baseline = std::max(glyph.baseline, maxY);
  if (x1 > x0 && y1 > y0) {
    // Turns a surface column into an offset from the pen: with minX -3 the pen is at column 3, so
    // ink at column 0 gets inkX -3.
    glyph.inkX = x0 - std::max(0, -glyph.minX);
    glyph.inkY = y0;
    glyph.inkWidth = x1 - x0;
    glyph.inkHeight = y1 - y0;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.inkWidth) * glyph.inkHeight);
    for (int y = 0; y < glyph.inkHeight; ++y) {
      for (int x = 0; x < glyph.inkWidth; ++x) {
        glyph.coverage[static_cast<std::size_t>(y) * glyph.inkWidth + x] = alphaAt(x0 + x, y0 + y);
      }
    }
  }
  SDL_FreeSurface(argb);
  return glyph;
}

}  // namespace engine::render
