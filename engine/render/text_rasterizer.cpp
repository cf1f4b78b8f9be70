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

TTF_Font* TextRasterizer::FontFor(const TextStyle& style) {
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
    it = fonts_.emplace(key, OpenFont{font, size}).first;
  }
  OpenFont& open = it->second;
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
  TTF_SetFontWrappedAlign(font, WrapAlign(style.lineAlign));
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, style.wrapWidth)));
  if (rendered == nullptr) Log::Warning(std::string("render: text not drawn: ") + TTF_GetError());
  return rendered;
}

}  // namespace engine::render
