#pragma once
// Single-line texts put together from glyphs drawn once per face and size.
// SDL_ttf places the glyphs of a line by their advances alone, so a line made
// here is the very picture SDL_ttf renders for it; what it saves is SDL_ttf's
// work per text (a new surface, shaping buffers, its glyph cache emptied each
// time the font changes size), so a text that changes every frame, a clock or
// a counter, costs no allocation once its glyphs are known.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/turned_copy.h"

namespace engine::render {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(TextRasterizer& fonts);

  /// Lays `text` out as one plain line: its picture's size. None when it is not one plain line for this
  /// style (a line break or other control character, wider than the style's wrap width, a made-up bold
  /// or oblique face, a glyph the font cannot draw): SDL_ttf lays those out itself. `frame` marks the
  /// face as used, for `ReleaseUnusedSince`.
  [[nodiscard]] std::optional<PixelSize> LayOutLine(std::string_view text, const TextStyle& style, std::uint64_t frame);
  /// The line last laid out, as premultiplied white on transparent pixels, into `image` (its capacity
  /// kept). Nothing after a line that could not be laid out.
  void DrawLine(ArgbImage& image) const;
  /// Lets go of the faces and sizes no text has used since `frame`.
  void ReleaseUnusedSince(std::uint64_t frame);

 private:
  static constexpr char32_t kFirstPrintable = U' ';
  static constexpr char32_t kLastPrintable = U'~';
  struct Glyph {
    bool drawable = false;
    RasterGlyph raster;
  };
  // One face at one pixel size. A glyph is drawn when a text first needs it, and the ten digits all
  // at once: a figure that changes every frame (a clock, a gauge) then finds the next digit ready.
  struct Face {
    std::array<Glyph, kLastPrintable - kFirstPrintable + 1> printable;
    std::array<bool, kLastPrintable - kFirstPrintable + 1> tried{};  // printable glyphs asked of the font
    std::map<char32_t, Glyph> others;
    std::uint64_t lastUsed = 0;
  };
  using FaceKey = std::tuple<int, bool, bool>;  // pixel size, bold, italic
  struct Placed {
    const RasterGlyph* glyph = nullptr;
    int pen = 0;
  };

  Face& FaceFor(const TextStyle& style);
  const Glyph& GlyphOf(Face& face, char32_t codepoint, const TextStyle& style);
  [[nodiscard]] Glyph Draw(char32_t codepoint, const TextStyle& style);

  TextRasterizer& fonts_;
  std::map<FaceKey, Face> faces_;
  // The line last laid out, kept between texts.
  std::vector<Placed> line_;
  int lineLeft_ = 0;      // the leftmost ink (or pen start) of the line
  int lineBaseline_ = 0;  // the baseline's row
  int lineShift_ = 0;     // where the line starts in its box
  PixelSize lineBox_;     // empty: no line laid out
};

}  // namespace engine::render
