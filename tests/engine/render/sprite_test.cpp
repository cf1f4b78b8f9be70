// Sprites as the battle draws them: scrolling and tiled pictures, sprite-sheet
// flip books, and turned pictures (drawn by the offscreen device itself).

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/flip_book.h"
#include "engine/render/image_store.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::SpriteRenderer;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBackground{0, 0, 0};

class RenderSprite : public render_test::SoftwareRenderTest {
 protected:
  RenderSprite() { camera_ = AddMainCamera(); }

  engine::Ref<SpriteRenderer> Picture(const char* name, const char* picture, float pixelsPerUnit) {
    auto object = GameObject::Create(name);
    auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = picture;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }

  // 100 x 100: left half red, right half green.
  void WriteStripe() {
    WritePicture("Art/stripe", 100, 100, [](int x, int) {
      return x < 50 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
    });
  }

  engine::Ref<Camera> camera_;
};

TEST_F(RenderSprite, TextureOffsetScrollsThePicture) {
  WriteStripe();
  auto sprite = Picture("Background", "Art/stripe", 25.0f);  // 288 px wide, from x = 496
  struct Case {
    float offset;
    std::array<Rgb, 4> quarters;  // colour at the middle of each quarter, left to right
  };
  const std::array<Case, 5> cases{{
      {0.0f, {kRed, kRed, kGreen, kGreen}},
      {0.25f, {kRed, kGreen, kGreen, kRed}},
      {0.5f, {kGreen, kGreen, kRed, kRed}},
      {-0.25f, {kGreen, kRed, kRed, kGreen}},
      {3.5f, {kGreen, kGreen, kRed, kRed}},  // whole repeats do not show
  }};
  for (const Case& c : cases) {
    sprite->textureOffset = {c.offset, 0.0f};
    const auto pixels = Frame();
    for (int q = 0; q < 4; ++q) {
      const Rgb seen = PixelAt(pixels, 496 + 36 + q * 72, 360);
      EXPECT_TRUE(Near(seen, c.quarters[q])) << "offset " << c.offset << " quarter " << q << ": " << seen;
    }
  }
}

TEST_F(RenderSprite, TiledAndScrolledPictureKeepsItsRepeatsOnATurnedQuad) {
  WriteStripe();
  auto sprite = Picture("Beam", "Art/stripe", 25.0f);  // 4 x 4 units
  sprite->textureScale = {2.0f, 1.0f};
  sprite->textureOffset = {0.25f, 0.0f};
  sprite->transform().localRotationZ = 90.0f;  // the beam's length now runs up the screen
  const auto pixels = Frame();
  // Along the quad's length (bottom to top on screen): u = 0.25 + 2 f, red below each half repeat.
  const std::array<Rgb, 8> eighths{{kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed}};
  for (int e = 0; e < 8; ++e) {
    const int y = 360 + 144 - 18 - e * 36;
    EXPECT_TRUE(Near(PixelAt(pixels, 640, y), eighths[e])) << "eighth " << e << ": " << PixelAt(pixels, 640, y);
  }
  EXPECT_EQ(PixelAt(pixels, 640 + 160, 360), kBackground);
  // Where two repeats meet (u = 1, 3/8 of the way up) the pieces join without a dark seam.
  for (int y = 504 - 108 - 2; y <= 504 - 108 + 2; ++y) {
    const Rgb seen = PixelAt(pixels, 640, y);
    EXPECT_TRUE(Near(seen, kRed, 40) || Near(seen, kGreen, 40) || seen.r + seen.g >= 240)
        << "row " << y << ": " << seen;
  }
}

// A 4 x 2 sheet of 50-pixel frames, each its own colour.
const std::array<SDL_Color, 8> kSheet{{{255, 0, 0, 255},
                                       {0, 255, 0, 255},
                                       {0, 0, 255, 255},
                                       {255, 255, 0, 255},
                                       {0, 255, 255, 255},
                                       {255, 0, 255, 255},
                                       {255, 255, 255, 255},
                                       {128, 128, 128, 255}}};

Rgb SheetColour(int frame) {
  const SDL_Color c = kSheet[static_cast<std::size_t>(frame)];
  return {c.r, c.g, c.b};
}

TEST_F(RenderSprite, FlipBookStepsThroughTheSheetFrames) {
  WritePicture("Effects/sheet", 200, 100, [](int x, int y) { return kSheet[(y / 50) * 4 + x / 50]; });
  auto sprite = Picture("Spark", "Effects/sheet", 25.0f);
  sprite->sheetColumns = 4;
  sprite->sheetRows = 2;
  // One frame is the quad: 50 px at 25 px a unit.
  EXPECT_EQ(sprite->localSize(), (engine::Vector2{2.0f, 2.0f}));

  auto book = sprite->gameObject().AddComponent<engine::FlipBook>();
  book->framesPerSecond = 10.0f;  // a new frame every third 1/30 s frame
  struct Case {
    bool loop;
    int firstFrame;
    int frameCount;
    std::vector<int> shown;  // sheet frame drawn after each engine frame
  };
  const std::array<Case, 3> cases{{
      {true, 0, 0, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4}},
      {false, 5, 0, {5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7}},  // holds the last frame
      {true, 2, 2, {2, 2, 3, 3, 3, 2, 2, 2, 3, 3, 3, 2}},   // a loop over part of the sheet
  }};
  for (const Case& c : cases) {
    book->loop = c.loop;
    book->firstFrame = c.firstFrame;
    book->frameCount = c.frameCount;
    book->Restart();
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const auto pixels = Frame();
      const Rgb expected = SheetColour(c.shown[i]);
      EXPECT_TRUE(Near(PixelAt(pixels, 640, 360), expected))
          << "first " << c.firstFrame << " loop " << c.loop << " frame " << i << ": " << PixelAt(pixels, 640, 360);
      EXPECT_EQ(PixelAt(pixels, 640 + 80, 360), kBackground) << "one frame wide only";
    }
    EXPECT_EQ(book->finished(), !c.loop) << "first " << c.firstFrame;
  }

  // A pooled effect spawned again starts over.
  book->loop = true;
  book->firstFrame = 0;
  book->frameCount = 0;
  RunFrames(7);
  book->gameObject().SetActive(false);
  book->gameObject().SetActive(true);
  EXPECT_EQ(sprite->sheetFrame, 0);
}

TEST_F(RenderSprite, TurnedPictureKeepsItsColoursTintAndClip) {
  // Left half red, right half blue: turned a quarter counter-clockwise, the left half is at the bottom.
  WritePicture("Art/halves", 100, 100, [](int x, int) {
    return x < 50 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
  });
  auto sprite = Picture("Part", "Art/halves", 25.0f);  // 288 px square
  sprite->transform().localRotationZ = 90.0f;
  auto pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 + 72), kRed)) << PixelAt(pixels, 640, 360 + 72);
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 - 72), kBlue)) << PixelAt(pixels, 640, 360 - 72);

  // At 45 degrees the corners reach out along the axes and the box corners stay clear.
  sprite->transform().localRotationZ = 45.0f;
  pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 + 190), kRed)) << PixelAt(pixels, 640, 360 + 190);
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 - 190), kBlue)) << PixelAt(pixels, 640, 360 - 190);
  EXPECT_EQ(PixelAt(pixels, 640 + 130, 360 + 130), kBackground);
  EXPECT_EQ(PixelAt(pixels, 640 + 210, 360), kBackground);  // past the corner

  // Tinted half see-through over a green backdrop, mirrored: the red half comes to the top.
  camera_->backgroundColor = {0, 1, 0, 1};
  sprite->transform().localRotationZ = 90.0f;
  sprite->flipX = true;
  sprite->color = {1, 1, 1, 0.5f};
  pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 - 72), {128, 128, 0})) << PixelAt(pixels, 640, 360 - 72);
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 + 72), {0, 128, 128})) << PixelAt(pixels, 640, 360 + 72);

  // A camera showing the left half of the screen clips the turned picture at its edge.
  camera_->rect = {0.0f, 0.0f, 0.5f, 1.0f};
  camera_->transform().localPosition = {-320.0f / 72.0f, 0.0f, -10.0f};  // the picture sits on the clip edge
  pixels = Frame();
  EXPECT_FALSE(Near(PixelAt(pixels, 640 - 20, 360 - 72), kBackground, 4));
  EXPECT_EQ(PixelAt(pixels, 640 + 20, 360 - 72), kBackground);
}

}  // namespace
