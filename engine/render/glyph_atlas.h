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

  /// `text` as premultiplied white on transparent pixels, into `image` (its capacity kept). False when
  /// the text is not one plain line for this style (a line break or other control character, wider than
  /// the style's wrap width, a made-up bold or oblique face, a glyph the font cannot draw): SDL_ttf lays
  /// those out itself. `frame` marks the face as used, for `ReleaseUnusedSince`.
  [[nodiscard]] bool ComposeLine(std::string_view text, const TextStyle& style, ArgbImage& image, std::uint64_t frame);
  /// Lets go of the faces and sizes no text has used since `frame`.
  void ReleaseUnusedSince(std::uint64_t frame);

 private:
  static constexpr char32_t kFirstPrintable = U' ';
  static constexpr char32_t kLastPrintable = U'~';
  struct Glyph {
    bool drawable = false;
    RasterGlyph raster;
  };
  // One face at one pixel size: the printable ASCII glyphs drawn when it is first used, since a number
  // that changes mid-fight must find its digits ready; any other glyph on first use.
  struct Face {
    std::array<Glyph, kLastPrintable - kFirstPrintable + 1> printable;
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

  TextRasterizer& fonts_;
  std::map<FaceKey, Face> faces_;
  std::vector<Placed> line_;  // the glyphs of the line being made, kept between texts
};

}  // namespace engine::render
