#pragma once
// Turns UTF-8 text into white pixels with SDL2_ttf: one open font per face
// (regular, bold, oblique), sized to each text, so one glyph cache a face.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/render_device.h"

struct SDL_Surface;
struct _TTF_Font;
using TTF_Font = _TTF_Font;  // as SDL_ttf.h declares it

namespace engine::render {

/// One glyph as SDL_ttf draws it in a line: its white coverage, trimmed to its ink, placed
/// from the pen position and the line's top.
struct RasterGlyph {
  int advance = 0;  ///< how far the pen moves
  int minX = 0;     ///< the ink's left and right ends from the pen, as the font gives them
  int maxX = 0;
  int lineHeight = 0;  ///< the height of a line of this glyph alone
  int baseline = 0;    ///< the baseline's row in that line: lower than the font's ascent when ink rises above it
  int inkX = 0;        ///< the coverage box, from the pen position and that line's top
  int inkY = 0;
  int inkWidth = 0;
  int inkHeight = 0;
  std::vector<std::uint8_t> coverage;  ///< inkWidth × inkHeight, rows top first
};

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
  /// One glyph of `style`'s face and size; none when the font cannot draw it.
  [[nodiscard]] std::optional<RasterGlyph> RenderGlyph(char32_t codepoint, const TextStyle& style);
  /// True when `style` asks for a bold or oblique face the font file has no sibling for, so SDL_ttf
  /// makes it up (and places its glyphs its own way).
  [[nodiscard]] bool SynthesizesStyle(const TextStyle& style);

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;            // the pixel size it is set to
    bool synthetic = false;  // no sibling face: SDL_ttf draws the style itself
  };
  // The open font of the style's face (opened at the style's size when first asked for).
  OpenFont& FaceFor(const TextStyle& style);
  // That font, set to the style's size.
  TTF_Font* FontFor(const TextStyle& style);
  void CloseFonts();
  std::filesystem::path fontFile_;
  bool ready_ = false;
  std::map<std::pair<bool, bool>, OpenFont> fonts_;  // by bold, italic
};

}  // namespace engine::render
