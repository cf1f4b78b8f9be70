// Upright copies the offscreen device draws itself: against SDL's software
// renderer drawing the same copy, and with or without the skipped see-through
// row ends (which must change nothing).

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/scaled_copy.h"

namespace {

using engine::Rect;
using engine::render::ArgbImage;
using engine::render::DrawScaledCopy;
using engine::render::Tint8;
using engine::render::VisibleRuns;

// Backdrop's colour steps stay inside a byte at this size: x * 3 ends at 189 and y * 4 at 188.
constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kPictureW = 16;
constexpr int kPictureH = 12;

// Smooth colours; alpha opaque on the left, ramping down, clear on the right and in the top row.
std::vector<std::uint8_t> Picture() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPictureW) * kPictureH * 4);
  for (int y = 0; y < kPictureH; ++y) {
    for (int x = 0; x < kPictureW; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kPictureW + x) * 4];
      p[0] = static_cast<std::uint8_t>(60 + x * 10);
      p[1] = static_cast<std::uint8_t>(40 + y * 15);
      p[2] = static_cast<std::uint8_t>(200 - x * 6);
      // The clamp holds columns 0 to 4 at 255; x = 5 gives 215, x = 10 gives 15, and x = 11 would
      // give -25, so it becomes 0. Clear texels keep their colours, which a filter working on
      // straight colours can still mix in.
      p[3] = y == 0 || x >= 12 ? 0 : static_cast<std::uint8_t>(std::clamp(255 - (x - 4) * 40, 0, 255));
    }
  }
  return rgba;
}

std::vector<std::uint32_t> Backdrop() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Red grows with x and green with y, so no two backdrop pixels are alike and one written in
      // the wrong place can be told apart.
      pixels[static_cast<std::size_t>(y) * kWidth + x] =
          0xFF000000u | static_cast<std::uint32_t>(x * 3) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0x30u;
    }
  }
  return pixels;
}

// An empty source stands for the whole picture, and clipRight is exclusive: 30 lets columns 0 to
// 29 be drawn.
struct Copy {
  const char* name;
  Rect source;
  Rect dest;
  Tint8 tint;
  int clipRight;
};

// What SDL's software renderer draws for the copy, over the backdrop.
std::vector<std::uint32_t> DrawnBySdl(const Copy& copy) {
  // Both surfaces below work directly on these two vectors, so the vectors have to outlive them;
  // freeing the surfaces leaves the pixels in place to be returned.
  std::vector<std::uint32_t> pixels = Backdrop();
  std::vector<std::uint8_t> picture = Picture();
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kPictureW, kPictureH, 32, kPictureW * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
  // SDL reads this hint when a texture is created, so it has to be set before the texture is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, copy.tint.r, copy.tint.g, copy.tint.b);
  SDL_SetTextureAlphaMod(texture, copy.tint.a);
  const SDL_Rect clip{0, 0, copy.clipRight, kHeight};
  SDL_RenderSetClipRect(renderer, &clip);
  const SDL_Rect src{static_cast<int>(copy.source.x), static_cast<int>(copy.source.y),
                     static_cast<int>(copy.source.width), static_cast<int>(copy.source.height)};
  const SDL_FRect dst{copy.dest.x, copy.dest.y, copy.dest.width, copy.dest.height};
  SDL_RenderCopyF(renderer, texture, copy.source.width > 0 ? &src : nullptr, &dst);
  // SDL may still hold the copy in its queue; the flush makes it reach the pixels before the
  // renderer goes. The texture is destroyed before the renderer that owns it, and the renderer
  // before the surface it draws on.
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(image);
  SDL_FreeSurface(target);
  return pixels;
}

// Starts from the same bytes SDL is given, so differences between the two results come from the
// drawing and not from the picture.
ArgbImage Premultiplied() {
  const std::vector<std::uint8_t> picture = Picture();
  return engine::render::PremultipliedFromRgba(picture.data(), kPictureW, kPictureH, kPictureW * 4);
}

// Each call draws on a new backdrop, so two results can be compared whole. Without skipClear the
// run list is empty, which asks for the copy with no row ends skipped.
std::vector<std::uint32_t> DrawnHere(const ArgbImage& image, bool skipClear, const Rect& source, const Rect& dest,
                                     Tint8 tint, bool flipX, bool flipY, int clipRight = kWidth) {
  std::vector<std::uint32_t> pixels = Backdrop();
  const std::vector<engine::render::TexelRun> runs = skipClear ? VisibleRuns(image) : decltype(runs){};
  DrawScaledCopy({pixels.data(), kWidth, 0, 0, clipRight, kHeight}, image, runs, source, dest, tint, flipX, flipY);
  return pixels;
}

// In these ARGB pixels shift 0 is blue, 8 is green and 16 is red.
int Channel(std::uint32_t c, int shift) { return static_cast<int>(c >> shift & 0xFF); }

TEST(ScaledCopy, MatchesSdlsSoftwareRenderer) {
  const std::array<Copy, 5> copies{{
      {"enlarged 2.5 times", {}, {5, 4, 40, 30}, {}, kWidth},
      {"shrunk", {}, {3, 3, 10, 7}, {}, kWidth},
      {"whole pixels, tinted", {}, {20, 10, 16, 12}, {200, 100, 255, 180}, kWidth},
      {"part of the picture, half alpha", {2, 2, 8, 6}, {10, 10, 24, 18}, {255, 255, 255, 128}, kWidth},
      {"clipped", {}, {5, 4, 40, 30}, {255, 255, 255, 255}, 30},
  }};
  const ArgbImage image = Premultiplied();
  for (const Copy& copy : copies) {
    const std::vector<std::uint32_t> sdl = DrawnBySdl(copy);
    const std::vector<std::uint32_t> ours =
        DrawnHere(image, true, copy.source, copy.dest, copy.tint, false, false, copy.clipRight);
    int compared = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // SDL filters straight colours and rounds its box differently: the box's own border is left out.
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        // A pixel is compared when it lies well inside the box or well outside it. For a box from
        // x = 5 to 45, columns 7 to 42 are deep and columns up to 3 or from 46 on are not near;
        // columns 4 to 6 and 43 to 45 are skipped in the rows the box reaches.
        const auto near = [&](float lo, float v, float hi) { return v > lo - 1.5f && v < hi + 1.5f; };
        const auto deep = [&](float lo, float v, float hi) { return v > lo + 1.5f && v < hi - 1.5f; };
        const Rect& d = copy.dest;
        const bool inside = deep(d.x, px, d.x + d.width) && deep(d.y, py, d.y + d.height);
        const bool outside = !near(d.x, px, d.x + d.width) || !near(d.y, py, d.y + d.height);
        if (!inside && !outside) continue;
        const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
        ++compared;
        for (int shift : {0, 8, 16}) {
          ASSERT_NEAR(Channel(ours[i], shift), Channel(sdl[i], shift), 6)
              << copy.name << " at " << x << "," << y << std::hex << ": ours " << ours[i] << ", SDL's " << sdl[i];
        }
      }
    }
    // Guards against a border test that skips nearly everything and passes. The first case skips
    // 408 of the 3072 pixels and compares 2664, well over the 1536 asked for.
    EXPECT_GT(compared, kWidth * kHeight / 2) << copy.name;
  }
}

TEST(ScaledCopy, MirroredCopyIsTheCopyReflected) {
  const ArgbImage image = Premultiplied();
  const auto runs = VisibleRuns(image);
  const Rect dest{8, 6, 32, 24};  // whole pixels: the reflection maps pixels onto pixels
  // One backdrop colour, so the reflected pictures can be compared pixel for pixel.
  const auto draw = [&](bool flipX, bool flipY) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, 0xFF203040u);
    DrawScaledCopy({pixels.data(), kWidth, 0, 0, kWidth, kHeight}, image, runs, {}, dest, {}, flipX, flipY);
    return pixels;
  };
  const std::vector<std::uint32_t> plain = draw(false, false);
  for (const auto& [flipX, flipY] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
    const std::vector<std::uint32_t> mirrored = draw(flipX, flipY);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool in = x >= 8 && x < 40 && y >= 6 && y < 30;
        // Reflects within the box, which covers columns 8 to 39 and rows 6 to 29: x = 8 reads
        // column 39 and x = 39 reads column 8. Outside the box the position stays, so the backdrop
        // there has to be untouched too.
        const int mx = in && flipX ? 8 + 39 - x : x;
        const int my = in && flipY ? 6 + 29 - y : y;
        const std::uint32_t a = plain[static_cast<std::size_t>(y) * kWidth + x];
        const std::uint32_t b = mirrored[static_cast<std::size_t>(my) * kWidth + mx];
        for (int shift : {0, 8, 16}) {
          ASSERT_NEAR(Channel(a, shift), Channel(b, shift), 1) << flipX << flipY << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(ScaledCopy, SkippingClearTexelsChangesNothing) {
  const ArgbImage image = Premultiplied();
  const auto runs = VisibleRuns(image);
  // The checks below index the runs, so a wrong count has to stop the test here.
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(kPictureH));
  EXPECT_EQ(runs[0].end - runs[0].first, 0) << "a clear row has no run";
  EXPECT_EQ(runs[1].first, 0);
  EXPECT_EQ(runs[1].end, 11) << "alpha reaches 0 at x = 11";
  struct Case {
    Rect source;
    Rect dest;
    bool flipX;
    bool flipY;
  };
  // The boxes have fractional edges, reach past the target or shrink the picture, so skipped row
  // ends fall between pixels and outside the clip. The last source starts at column 10, the only
  // one of its six columns that is not clear.
  const std::array<Case, 6> cases{{
      {{}, {3.3f, 2.7f, 41.9f, 29.2f}, false, false},
      {{}, {3.3f, 2.7f, 41.9f, 29.2f}, true, false},
      {{}, {-7.6f, -3.1f, 60.4f, 70.0f}, true, true},
      {{}, {20.25f, 11.5f, 7.1f, 5.3f}, false, true},
      {{4, 1, 9, 10}, {2.5f, 2.5f, 50.0f, 40.0f}, true, false},
      {{10, 3, 6, 4}, {30.0f, 20.0f, 18.0f, 12.0f}, false, false},
  }};
  for (const Case& c : cases) {
    for (const Tint8 tint : {Tint8{}, Tint8{90, 255, 30, 140}}) {
      EXPECT_EQ(DrawnHere(image, true, c.source, c.dest, tint, c.flipX, c.flipY),
                DrawnHere(image, false, c.source, c.dest, tint, c.flipX, c.flipY))
          << c.dest.x << "," << c.dest.y << " " << c.dest.width << "x" << c.dest.height << " flip " << c.flipX
          << c.flipY;
    }
  }
}

// The pixels of enlarged, shrunk, mirrored, tinted and clipped copies, hashed as the per-pixel
// filter drew them: drawing them faster must not change one of them.
TEST(ScaledCopy, CopiesKeepTheirExactPixels) {
  struct Case {
    const char* name;
    Rect source;
    Rect dest;
    Tint8 tint;
    bool flipX;
    bool flipY;
    int clipRight;
    // Depends on Picture, Backdrop and the sizes above as well as on the drawing, so changing any
    // of those calls for new values.
    std::uint64_t hash;
  };
  // The last case puts pixel centres on texel borders: the centre of pixel 11, at 11.5, lies 1.0
  // texel into a box starting at 10.5, midway between the centres of texels 0 and 1.
  const std::array<Case, 8> cases{{
      {"enlarged 2.6 times", {}, {3.3f, 2.7f, 41.9f, 29.2f}, {}, false, false, kWidth, 12665830209357088048ull},
      {"enlarged, mirrored, tinted",
       {},
       {3.3f, 2.7f, 41.9f, 29.2f},
       {90, 255, 30, 140},
       true,
       false,
       kWidth,
       7146524626845018229ull},
      {"past every edge", {}, {-7.6f, -3.1f, 60.4f, 70.0f}, {}, true, true, kWidth, 6779669600422748389ull},
      {"shrunk", {}, {20.25f, 11.5f, 7.1f, 5.3f}, {}, false, true, kWidth, 17777644467975306595ull},
      {"a little shrunk",
       {},
       {5.5f, 4.25f, 10.3f, 9.6f},
       {255, 255, 255, 200},
       false,
       false,
       kWidth,
       2619068537061784813ull},
      {"part, enlarged", {4, 1, 9, 10}, {2.5f, 2.5f, 50.0f, 40.0f}, {}, true, false, kWidth, 7022521997370934533ull},
      {"part, clipped",
       {10, 3, 6, 4},
       {30.0f, 20.0f, 18.0f, 12.0f},
       {200, 100, 255, 180},
       false,
       false,
       41,
       4868230615652229077ull},
      {"one texel a pixel, half off",
       {},
       {10.5f, 7.5f, 16.0f, 12.0f},
       {},
       false,
       false,
       kWidth,
       5730134986992368024ull},
  }};
  const ArgbImage image = Premultiplied();
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> pixels =
        DrawnHere(image, true, c.source, c.dest, c.tint, c.flipX, c.flipY, c.clipRight);
    // Takes in whole pixels, alpha included, in row order, and wraps at 64 bits. The multiplier is
    // odd, so no step loses information: a single changed pixel always changes the result.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
    EXPECT_EQ(hash, c.hash) << c.name;
  }
}

}  // namespace
