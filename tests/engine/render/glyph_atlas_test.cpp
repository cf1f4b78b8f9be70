// A line put together from glyphs is the very picture SDL_ttf renders for it,
// and what is not one plain line is left to SDL_ttf.

#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/font_locator.h"
#include "engine/render/picture_pixels.h"
#include "engine/render/text_rasterizer.h"

namespace {

using engine::render::ArgbImage;
using engine::render::GlyphAtlas;
using engine::render::TextRasterizer;
using engine::render::TextStyle;

class GlyphAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto font = engine::render::LocateFont("");
    if (!font) GTEST_SKIP() << "no font installed";
    fonts_.emplace(*font);
    atlas_.emplace(*fonts_);
  }

  // SDL_ttf's picture of the text, premultiplied as the device keeps it.
  ArgbImage Rendered(const std::string& text, const TextStyle& style) {
    SDL_Surface* surface = fonts_->Render(text, style);
    if (surface == nullptr) return {};
    auto prepared = engine::render::PreparePicture(surface, false);
    SDL_FreeSurface(surface);
    return prepared ? std::move(prepared->image) : ArgbImage{};
  }

  // The line as the device makes it: laid out, then drawn; false when it is left to SDL_ttf.
  bool Compose(const std::string& text, const TextStyle& style, ArgbImage& image) {
    if (!atlas_->LayOutLine(text, style, 1)) return false;
    atlas_->DrawLine(image);
    return true;
  }

  std::optional<TextRasterizer> fonts_;
  std::optional<GlyphAtlas> atlas_;
};

TEST_F(GlyphAtlasTest, ComposedLinesMatchSdlTtfPixelForPixel) {
  const char* const texts[] = {"KI",          "50%",
                               "57",          "100",
                               "FIGHT!",      "WAVE To AV",
                               "x10 +5",      " padded  ",
                               "jump (j)",    "caf\xc3\xa9 \xc3\x89t\xc3\xa9",
                               "10\xc3\x97",  "Wj_",
                               "fi ff rr //", "\xc3\x85ngstr\xc3\xb6m"};
  const int sizes[] = {6, 9, 10, 11, 12, 14, 17, 20, 23, 28, 36, 38, 40, 48, 72};
  ArgbImage composed;
  using engine::render::LineAlign;
  const struct {
    LineAlign align;
    int extraWidth;  // the wrap width beyond what the line takes; -1: no wrap
  } boxes[] = {{LineAlign::Left, -1},  {LineAlign::Left, 0},   {LineAlign::Left, 40},   {LineAlign::Center, -1},
               {LineAlign::Center, 0}, {LineAlign::Center, 1}, {LineAlign::Center, 30}, {LineAlign::Right, 7}};
  int box = 0;
  for (const bool bold : {false, true}) {
    for (const bool italic : {false, true}) {
      for (const int size : sizes) {
        for (const char* text : texts) {
          // Wrapped at widths the line fits in (aligned in the wrap's box), or not wrapped.
          const auto& [align, extraWidth] = boxes[box++ % std::size(boxes)];
          TextStyle style{.pixelSize = size, .bold = bold, .italic = italic, .lineAlign = align};
          if (extraWidth >= 0)
            style.wrapWidth =
                Rendered(text, TextStyle{.pixelSize = size, .bold = bold, .italic = italic}).width + extraWidth;
          SCOPED_TRACE(std::string(text) + " at " + std::to_string(size) + (bold ? " bold" : "") +
                       (italic ? " oblique" : "") + " wrapped at " + std::to_string(style.wrapWidth) + " aligned " +
                       std::to_string(static_cast<int>(align)));
          ASSERT_TRUE(Compose(text, style, composed));
          const ArgbImage rendered = Rendered(text, style);
          ASSERT_EQ(composed.width, rendered.width);
          ASSERT_EQ(composed.height, rendered.height);
          for (std::size_t i = 0; i < composed.pixels.size(); ++i) {
            ASSERT_EQ(composed.pixels[i], rendered.pixels[i])
                << "pixel " << i % composed.width << "," << i / composed.width;
          }
        }
      }
    }
  }
}

TEST_F(GlyphAtlasTest, WhatIsNotOnePlainLineIsLeftToSdlTtf) {
  const struct {
    const char* text;
    int wrapWidth;
  } cases[] = {
      {"two\nlines", 0},
      {"a\ttab", 0},
      {"a line far wider than its box", 40},
      {"", 0},
  };
  ArgbImage image;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(Compose(c.text, TextStyle{.pixelSize = 20, .wrapWidth = c.wrapWidth}, image));
  }
}

}  // namespace
