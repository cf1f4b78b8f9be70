// Flat triangles the offscreen device fills itself: a quad of two triangles
// covers exactly the pixels whose centres are inside it, and a loose triangle
// covers what SDL's software renderer covers, up to its edge pixels. A
// see-through colour covers the same pixels, blended as the copies blend.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/pixel_ops.h"
#include "engine/render/solid_triangles.h"

namespace {

using engine::render::BlendSolidTriangles;
using engine::render::FillSolidTriangles;
using engine::render::Vertex;

constexpr int kSize = 40;
constexpr std::uint32_t kClear = 0xFF000000u;
// The same colour as At gives its vertices: 0.2, 0.4 and 0.8 of 255 are 0x33, 0x66 and 0xCC.
constexpr std::uint32_t kFill = 0xFF3366CCu;

Vertex At(float x, float y) { return {{x, y}, {0.2f, 0.4f, 0.8f, 1.0f}, {}}; }

// The result doubles as a coverage map: a pixel equal to kFill was covered, and any other kept
// kClear.
std::vector<std::uint32_t> Filled(std::span<const Vertex> vertices, std::span<const int> indices,
                                  int clipRight = kSize) {
  std::vector<std::uint32_t> pixels(kSize * kSize, kClear);
  FillSolidTriangles({pixels.data(), kSize, 0, 0, clipRight, kSize}, vertices, indices, kFill);
  return pixels;
}

TEST(SolidTriangles, QuadCoversThePixelsWhoseCentresAreInside) {
  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    int clipRight;
    int left, top, right, bottom;  // the pixels expected filled, [left, right) x [top, bottom)
  };
  // In the fractional case column 10 is in because its centre, 10.5, is past 10.4, and column 29
  // is out because its centre lies exactly on the right edge at 29.5. Row 5, with its centre at
  // 5.5, is above the top edge at 5.6, so filling starts at row 6.
  const std::array<Case, 3> cases{{
      {"whole pixels", 10, 5, 30, 20, kSize, 10, 5, 30, 20},
      {"fractional edges", 10.4f, 5.6f, 29.5f, 20.2f, kSize, 10, 6, 29, 20},
      {"clipped", 10, 5, 30, 20, 18, 10, 5, 18, 20},
  }};
  // The two triangles share the diagonal from corner 0 to corner 2; a gap along it would show as
  // kClear pixels inside the quad.
  const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
  for (const Case& c : cases) {
    const std::array<Vertex, 4> quad{At(c.x0, c.y0), At(c.x1, c.y0), At(c.x1, c.y1), At(c.x0, c.y1)};
    const std::vector<std::uint32_t> pixels = Filled(quad, indices, c.clipRight);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        ASSERT_EQ(pixels[static_cast<std::size_t>(y) * kSize + x], in ? kFill : kClear)
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

TEST(SolidTriangles, LooseTriangleMatchesSdlUpToItsEdges) {
  const std::array<Vertex, 3> triangle{At(3.2f, 2.7f), At(36.5f, 14.1f), At(12.8f, 37.3f)};
  const std::array<int, 3> indices{0, 1, 2};
  const std::vector<std::uint32_t> ours = Filled(triangle, indices);

  std::vector<std::uint32_t> sdl(kSize * kSize, kClear);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(sdl.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::array<SDL_Vertex, 3> vertices{};
  for (std::size_t i = 0; i < 3; ++i) {
    vertices[i] = {{triangle[i].position.x, triangle[i].position.y}, {0x33, 0x66, 0xCC, 255}, {0, 0}};
  }
  // Without blending SDL writes the vertex colour as it is, so covered pixels can be recognised by
  // comparing with kFill.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), 3, nullptr, 0);
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);

  int filled = 0;
  int differing = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    filled += ours[i] == kFill ? 1 : 0;
    differing += (ours[i] == kFill) != (sdl[i] == kFill) ? 1 : 0;
  }
  // The triangle's area is about 521 pixels, so this rules out an empty or mostly missing fill
  // before the difference is judged.
  EXPECT_GT(filled, 400);
  EXPECT_LT(differing, 60) << "only pixels along the three edges may differ";
}

TEST(SolidTriangles, SeeThroughColourCoversTheSamePixelsBlended) {
  // Odd widths and a clipped edge, so the four-pixel steps and the pixels after them both count.
  const std::array<Vertex, 3> triangle{At(3.2f, 2.7f), At(36.5f, 14.1f), At(12.8f, 37.3f)};
  const std::array<int, 3> indices{0, 1, 2};
  // An opaque fill with the same clip serves as the map of pixels the blended fill has to touch,
  // in columns 0 to 30.
  const std::vector<std::uint32_t> opaque = Filled(triangle, indices, 31);
  struct Case {
    const char* name;
    // Each colour channel is no larger than the alpha, as premultiplied colours require: 0x10,
    // 0x20 and 0x30 under an alpha of 0x40.
    std::uint32_t colour;  // premultiplied
  };
  const std::array<Case, 3> cases{{
      {"a quarter", 0x40102030u},
      {"half", 0x80401020u},
      {"almost whole", 0xFE3366CCu},
  }};
  for (const Case& c : cases) {
    std::vector<std::uint32_t> under(kSize * kSize);
    // Multiplying the index and keeping the low 32 bits gives a varied but repeatable opaque
    // background, so a blend that reads a neighbouring pixel is likely to show.
    for (std::size_t i = 0; i < under.size(); ++i) under[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    std::vector<std::uint32_t> pixels = under;
    BlendSolidTriangles({pixels.data(), kSize, 0, 0, 31, kSize}, triangle, indices, c.colour);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // Covered pixels have to equal the single-pixel blend exactly, with no tolerance, and the
      // rest have to keep their old value, including those right of the clip.
      const std::uint32_t expected = opaque[i] == kFill ? engine::render::pixel::Over(c.colour, under[i]) : under[i];
      ASSERT_EQ(pixels[i], expected) << c.name << " at pixel " << i;
    }
  }
}

}  // namespace
