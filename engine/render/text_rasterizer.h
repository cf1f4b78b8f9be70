#pragma once
// Turns UTF-8 text into white pixels with SDL2_ttf: one open font per face
// (regular, bold, oblique), sized to each text, so one glyph cache a face.

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/render/render_device.h"

struct SDL_Surface;
struct _TTF_Font;
using TTF_Font = _TTF_Font;  // as SDL_ttf.h declares it

namespace engine::render {

class TextRasterizer {
 public:
  /// `fontFile` empty: no font, every text renders as nothing.
  explicit TextRasterizer(std::filesystem::path fontFile);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  [[nodiscard]] bool available() const { return ready_; }
  /// White text on transparent pixels; the caller frees it. nullptr for empty text or no font.
  [[nodiscard]] SDL_Surface* Render(const std::string& text, const TextStyle& style);

 private:
  TTF_Font* FontFor(const TextStyle& style);
  void CloseFonts();
  std::filesystem::path fontFile_;
  bool ready_ = false;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to
  };
  std::map<std::pair<bool, bool>, OpenFont> fonts_;  // by bold, italic
};

}  // namespace engine::render
