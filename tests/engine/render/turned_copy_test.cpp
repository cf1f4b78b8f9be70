// Turned copies drawn into a plain pixel buffer: with the picture aligned to
// whole pixels every texel lands on one pixel, so the result is known exactly;
// filtered turns keep the exact pixels the one-pixel-a-step filter drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/turned_copy.h"

namespace {

using engine::Rect;
using engine::render::ArgbImage;
using engine::render::ArgbTarget;
using engine::render::DrawTurnedCopy;
using engine::render::Tint8;

constexpr std::uint32_t kA = 0xFFFF0000u;  // opaque red, green, blue (ARGB)
constexpr std::uint32_t kB = 0xFF00FF00u;
constexpr std::uint32_t kC = 0xFF0000FFu;
constexpr std::uint32_t kClear = 0xFF101010u;

struct Canvas {
  static constexpr int kSize = 24;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, kClear);
  [[nodiscard]] ArgbTarget Target(int x1 = kSize) { return {pixels.data(), kSize, 0, 0, x1, kSize}; }
  [[nodiscard]] std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kSize + x]; }
  [[nodiscard]] int Drawn() const {
    int count = 0;
    for (const std::uint32_t p : pixels) count += p != kClear ? 1 : 0;
    return count;
  }
};

struct Pixel {
  int x;
  int y;
  std::uint32_t colour;
};

TEST(TurnedCopy, WholePixelTurnsAndMirrorsPlaceEveryTexel) {
  // A row of three texels, A B C, drawn into the 3 x 1 box at (10, 10); the centre is (11.5, 10.5).
  const ArgbImage row{3, 1, {kA, kB, kC}};
  struct Case {
    const char* name;
    float angle;
    bool flipX;
    bool flipY;
    std::array<Pixel, 3> expected;
  };
  const std::array<Case, 6> cases{{
      {"as is", 0.0f, false, false, {{{10, 10, kA}, {11, 10, kB}, {12, 10, kC}}}},
      {"mirrored", 0.0f, true, false, {{{10, 10, kC}, {11, 10, kB}, {12, 10, kA}}}},
      {"quarter turn counter-clockwise", 90.0f, false, false, {{{11, 9, kC}, {11, 10, kB}, {11, 11, kA}}}},
      {"quarter turn clockwise", -90.0f, false, false, {{{11, 9, kA}, {11, 10, kB}, {11, 11, kC}}}},
      {"half turn", 180.0f, false, false, {{{10, 10, kC}, {11, 10, kB}, {12, 10, kA}}}},
      {"mirrored, then a quarter turn", 90.0f, true, false, {{{11, 9, kA}, {11, 10, kB}, {11, 11, kC}}}},
  }};
  for (const Case& c : cases) {
    Canvas canvas;
    DrawTurnedCopy(canvas.Target(), row, {}, {10, 10, 3, 1}, {}, c.flipX, c.flipY, c.angle);
    for (const Pixel& p : c.expected) {
      EXPECT_EQ(canvas.At(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
    EXPECT_EQ(canvas.Drawn(), 3) << c.name << ": nothing outside the turned box";
  }
}

TEST(TurnedCopy, SourcePartTintBlendAndClip) {
  const ArgbImage row{3, 1, {kA, kB, kC}};
  struct Case {
    const char* name;
    Rect source;
    Tint8 tint;
    int clipRight;
    std::array<Pixel, 2> expected;
    int drawn;
  };
  const std::array<Case, 3> cases{{
      // The last two texels stretched over the 3 x 1 box: B fills the left, C the right.
      {"part of the picture", {1, 0, 2, 1}, {}, Canvas::kSize, {{{10, 10, kB}, {12, 10, kC}}}, 3},
      // Half see-through red over the dark backdrop: (255 + 16) / 2, 16 / 2, 16 / 2.
      {"half alpha", {}, {255, 255, 255, 128}, Canvas::kSize, {{{10, 10, 0xFF870808u}, {12, 10, 0xFF080887u}}}, 3},
      {"clipped at x = 11", {}, {}, 11, {{{10, 10, kA}, {11, 10, kClear}}}, 1},
  }};
  for (const Case& c : cases) {
    Canvas canvas;
    DrawTurnedCopy(canvas.Target(c.clipRight), row, c.source, {10, 10, 3, 1}, c.tint, false, false, 180.0f * 2);
    for (const Pixel& p : c.expected) {
      const std::uint32_t seen = canvas.At(p.x, p.y);
      // Blending rounds; each channel within 2 of the expected value.
      for (int shift : {0, 8, 16, 24}) {
        const int a = static_cast<int>(seen >> shift & 0xFF);
        const int b = static_cast<int>(p.colour >> shift & 0xFF);
        EXPECT_NEAR(a, b, 2) << c.name << " at " << p.x << "," << p.y << std::hex << ": " << seen;
      }
    }
    EXPECT_EQ(canvas.Drawn(), c.drawn) << c.name;
  }
}

TEST(TurnedCopy, PremultipliesStraightAlpha) {
  const std::array<std::uint8_t, 8> rgba{200, 100, 50, 128, 10, 20, 30, 0};
  const ArgbImage image = engine::render::PremultipliedFromRgba(rgba.data(), 2, 1, 8);
  ASSERT_EQ(image.pixels.size(), 2u);
  EXPECT_EQ(image.pixels[0], 0x80643219u);  // 200, 100, 50 at half: 100, 50, 25
  EXPECT_EQ(image.pixels[1], 0x00000000u);  // clear stays clear
}

// Smooth colours and a ramp of alpha (premultiplied), clear down the left edge.
ArgbImage Gradient() {
  ArgbImage image{20, 14, {}};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t a = x < 2 ? 0u : std::min(255u, static_cast<std::uint32_t>(60 + x * 12 + y * 3));
      const auto pre = [a](std::uint32_t c) { return c * a / 255; };
      image.pixels.push_back(a << 24 | pre(40u + x * 10) << 16 | pre(200u - y * 9) << 8 | pre(90u + x * y % 160));
    }
  }
  return image;
}

// The pixels of turned, enlarged, shrunk, mirrored, tinted and clipped copies, hashed as the
// one-pixel-a-step filter drew them: drawing them faster must not change one of them.
TEST(TurnedCopy, FilteredTurnsKeepTheirExactPixels) {
  struct Case {
    const char* name;
    Rect source;
    Rect dest;
    Tint8 tint;
    bool flipX;
    bool flipY;
    float angle;
    int clipRight;
    std::uint64_t hash;
  };
  const std::array<Case, 7> cases{{
      {"a little turned", {}, {10.3f, 12.6f, 40.0f, 28.0f}, {}, false, false, 7.5f, 64, 2786840791426385012ull},
      {"turned, tinted",
       {},
       {10.3f, 12.6f, 40.0f, 28.0f},
       {200, 90, 255, 170},
       false,
       false,
       33.0f,
       64,
       8355078685577484902ull},
      {"mirrored, turned back", {}, {5.0f, 9.0f, 51.2f, 30.1f}, {}, true, false, -61.0f, 64, 15640285600826781216ull},
      {"shrunk, turned",
       {},
       {20.0f, 20.0f, 11.0f, 8.0f},
       {255, 255, 255, 128},
       false,
       true,
       140.0f,
       64,
       2318502532000280528ull},
      {"part, enlarged",
       {3, 2, 12, 9},
       {-6.0f, -4.0f, 70.0f, 60.0f},
       {},
       false,
       false,
       21.0f,
       64,
       9118476757159483924ull},
      {"clipped", {}, {10.3f, 12.6f, 40.0f, 28.0f}, {90, 255, 30, 255}, true, true, 201.0f, 37, 295257253445320350ull},
      {"almost upright", {}, {8.5f, 7.5f, 33.0f, 24.0f}, {}, false, false, 0.4f, 64, 17826875451493513968ull},
  }};
  const ArgbImage image = Gradient();
  for (const Case& c : cases) {
    constexpr int kSize = 64;
    std::vector<std::uint32_t> pixels(kSize * kSize);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    DrawTurnedCopy({pixels.data(), kSize, 0, 0, c.clipRight, kSize}, image, c.source, c.dest, c.tint, c.flipX, c.flipY,
                   c.angle);
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
    EXPECT_EQ(hash, c.hash) << c.name;
  }
}

}  // namespace
