/*
 * Renders world objects through a camera in software and checks pixels, bounds and point
 * conversions. The fixture adds a main camera; tests place quads, polygons or lines, draw a frame
 * and look at chosen pixels. One world unit is 72 px on the 1280 x 720 screen, and world y runs up
 * while pixel y runs down, so a point at (x, y) seen from the origin lands at (640 + 72x, 360 -
 * 72y). Probes sit some pixels inside or outside an edge, so that rounding there cannot decide a
 * test. The last test needs no picture and sets up its own engine instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::SpriteRenderer;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr Rgb kBackground{0, 0, 0};

class RenderWorld : public render_test::SoftwareRenderTest {
 protected:
  RenderWorld() { camera_ = AddMainCamera(); }

  // Makes an object with a sprite renderer and no picture, which draws as a flat quad of the given
  // colour. Tests set size, picture or rotation on the returned sprite before the frame is drawn.
  engine::Ref<SpriteRenderer> Quad(const char* name, engine::Color color, engine::Vector3 at, int order = 0) {
    auto object = GameObject::Create(name);
    object->transform().localPosition = at;
    auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
  }

  engine::Ref<Camera> camera_;
};

TEST_F(RenderWorld, CameraMapsWorldUnitsToPixelsAroundItsPosition) {
  Quad("Red", kRed, {0, 0, 0})->size = {2, 2};
  Quad("Green", kGreen, {3, 2, 0});
  camera_->transform().localPosition = {1, 0, -10};

  const auto pixels = Frame();
  // The camera is one unit right of the red square, so it sits 72 px left of centre.
  EXPECT_EQ(PixelAt(pixels, 640 - 72, 360), (Rgb{255, 0, 0}));
  // The red square reaches one unit, 72 px, from its middle each way, so 60 px off is still inside
  // and 80 px off is background.
  EXPECT_EQ(PixelAt(pixels, 640 - 72 - 60, 360 - 60), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(pixels, 640 - 72 - 80, 360), kBackground);
  // Green: 2 units right of the camera, 2 up (y runs up in the world, down on screen).
  EXPECT_EQ(PixelAt(pixels, 640 + 144, 360 - 144), (Rgb{0, 255, 0}));
}

TEST_F(RenderWorld, SortingOrderThenDistanceDecideWhatIsOnTop) {
  struct Case {
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    Rgb top;
  };
  const std::array<Case, 4> cases{{
      {1, 0, 0, 0, {255, 0, 0}},  // higher order wins
      {0, 0, 1, 0, {0, 0, 255}},
      {0, 0, 0, 5, {255, 0, 0}},  // same order: the nearer (smaller z) is drawn last
      {0, 5, 0, 0, {0, 0, 255}},
  }};
  for (const Case& c : cases) {
    // Red is made before blue in each case, yet it must win two of the four, so the order of
    // creation cannot explain the results.
    auto red = Quad("Red", kRed, {0, 0, c.redZ}, c.redOrder);
    auto blue = Quad("Blue", kBlue, {0, 0, c.blueZ}, c.blueOrder);
    EXPECT_EQ(PixelAt(Frame(), 640, 360), c.top) << "red " << c.redOrder << "/" << c.redZ;
    // Both quads have to go before the next case, or they would still lie over the centre pixel it
    // reads.
    GameObject::DestroyImmediate(&red->gameObject());
    GameObject::DestroyImmediate(&blue->gameObject());
  }
}

TEST_F(RenderWorld, PictureBoundsFollowPixelsPerUnitAndSignedScale) {
  WritePicture("Art/wide", 200, 100, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
  auto sprite = Quad("Wide", {1, 1, 1, 1}, {4, 1, 0});
  sprite->sprite = "Art/wide";
  // 200 x 100 pixels make a local size of 2 x 1 units. Scaled by 3 and -2 that is 6 x 2: the sign
  // mirrors the picture but must not make the bounds negative, nor move their centre.
  sprite->transform().localScale = {3, -2, 1};

  const engine::Bounds bounds = sprite->bounds();
  EXPECT_FLOAT_EQ(bounds.size.x, 6.0f);
  EXPECT_FLOAT_EQ(bounds.size.y, 2.0f);
  EXPECT_FLOAT_EQ(bounds.center.x, 4.0f);
  EXPECT_FLOAT_EQ(bounds.center.y, 1.0f);
  // The local size leaves the scale out, so it stays 2 x 1.
  EXPECT_EQ(sprite->localSize(), (engine::Vector2{2.0f, 1.0f}));
}

TEST_F(RenderWorld, PictureIsTintedAndFlipped) {
  // Left half red, right half blue.
  WritePicture("Art/halves", 100, 100, [](int x, int) {
    return x < 50 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
  });
  auto sprite = Quad("Halves", {1, 1, 1, 1}, {0, 0, 0});
  sprite->sprite = "Art/halves";
  sprite->pixelsPerUnit = 25.0f;  // 4 x 4 units = 288 px

  auto pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640 - 100, 360), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(pixels, 640 + 100, 360), {0, 0, 255}));

  sprite->flipX = true;
  // At half alpha over the black background each full channel drops to about 128. The flip has
  // swapped the halves, so blue is now on the left.
  sprite->color = {1, 1, 1, 0.5f};
  pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640 - 100, 360), {0, 0, 128})) << PixelAt(pixels, 540, 360);
  EXPECT_TRUE(Near(PixelAt(pixels, 640 + 100, 360), {128, 0, 0}));
}

TEST_F(RenderWorld, TextureScaleRepeatsThePicture) {
  WritePicture("Art/stripe", 100, 100, [](int x, int) {
    return x < 50 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
  });
  auto sprite = Quad("Beam", {1, 1, 1, 1}, {0, 0, 0});
  sprite->sprite = "Art/stripe";
  sprite->pixelsPerUnit = 25.0f;  // 288 px wide, from x = 496
  sprite->textureScale = {2.0f, 1.0f};

  const auto pixels = Frame();
  // Two repeats of 144 px: red, green, red, green in quarters of 72 px.
  const std::array<Rgb, 4> quarters{{{255, 0, 0}, {0, 255, 0}, {255, 0, 0}, {0, 255, 0}}};
  // The first probe is at x = 532, the middle of the first quarter, and the others follow 72 px
  // apart, away from the edges where filtering mixes red and green.
  for (int q = 0; q < 4; ++q) {
    EXPECT_TRUE(Near(PixelAt(pixels, 496 + 36 + q * 72, 360), quarters[q])) << "quarter " << q;
  }
}

TEST_F(RenderWorld, RotationTurnsTheQuadAboutItsPivot) {
  auto bar = Quad("Bar", kRed, {0, 0, 0});
  // The bar is 288 x 36 px. Turned by 90 degrees it reaches 144 px above and below the centre but
  // only 18 px to either side, so 120 px is inside one way and outside the other.
  bar->size = {4, 0.5f};
  bar->transform().localRotationZ = 90.0f;
  const auto pixels = Frame();
  EXPECT_EQ(PixelAt(pixels, 640, 360 - 120), (Rgb{255, 0, 0}));  // now tall
  EXPECT_EQ(PixelAt(pixels, 640 + 120, 360), kBackground);       // and no longer wide
}

TEST_F(RenderWorld, CullingMaskHidesOtherLayersAndCameraClearsItsRect) {
  auto hidden = Quad("Hidden", kRed, {0, 0, 0});
  hidden->gameObject().SetLayer(5);
  // Every bit but the one for layer 5 is set, so this camera draws all layers except that of the
  // red quad.
  camera_->cullingMask = ~(1 << 5);
  camera_->backgroundColor = {0, 0, 1, 1};
  // The rect is in fractions of the screen, here x 0 to 640. The view's centre moves to (320,
  // 360), which is where the red quad would show if the mask let it through.
  camera_->rect = {0.0f, 0.0f, 0.5f, 1.0f};  // left half only

  const auto pixels = Frame();
  EXPECT_EQ(PixelAt(pixels, 320, 360), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 960, 360), kBackground);
}

TEST_F(RenderWorld, FilledPolygonKeepsItsNotchAndLinesHaveWidth) {
  auto object = GameObject::Create("L");
  auto polygon = object->AddComponent<engine::PolygonRenderer>();
  // An L: the square (0..2, 0..2) without its upper-right quarter, clockwise.
  polygon->points = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  polygon->color = kGreen;
  auto lineObject = GameObject::Create("Line");
  auto line = lineObject->AddComponent<engine::LineRenderer>();
  // At y = -3 the line runs 216 px below the centre, and its 36 px width reaches 18 px to each
  // side: 15 px off is inside, 25 px off is outside.
  line->positions = {{-4, -3, 0}, {4, -3, 0}};
  line->width = 0.5f;  // 36 px
  line->color = kBlue;

  const auto pixels = Frame();
  EXPECT_EQ(PixelAt(pixels, 640 + 36, 360 - 36), (Rgb{0, 255, 0}));   // lower-left quarter
  EXPECT_EQ(PixelAt(pixels, 640 + 36, 360 - 108), (Rgb{0, 255, 0}));  // upper arm
  EXPECT_EQ(PixelAt(pixels, 640 + 108, 360 - 36), (Rgb{0, 255, 0}));  // right arm
  EXPECT_EQ(PixelAt(pixels, 640 + 108, 360 - 108), kBackground);      // the notch
  EXPECT_EQ(PixelAt(pixels, 640, 360 + 216 + 15), (Rgb{0, 0, 255}));  // inside the line's width
  EXPECT_EQ(PixelAt(pixels, 640, 360 + 216 + 25), kBackground);
}

TEST(Camera, ScreenAndWorldPointsRoundTripAndMainPrefersTheTag) {
  // Declared before the engine, so the folder is destroyed after it and exists for as long as the
  // engine may use it.
  testsupport::TempFolder data;
  engine::EngineSettings settings;
  settings.persistentDataPath = data.path();
  engine::Engine engine(settings);
  auto plain = GameObject::Create("Plain")->AddComponent<Camera>();
  auto tagged = GameObject::Create("Tagged");
  tagged->SetTag("MainCamera");
  auto main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  // An inactive camera does not count as the main one even with the tag, so the untagged camera
  // takes over.
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), plain);

  plain->orthographicSize = 130.0f;
  plain->transform().localPosition = {50, -20, -10};
  // The turn makes the conversions go through the rotation as well. The camera's own position
  // still maps to the screen centre, while the top middle of the view rises by only 130 * cos 30,
  // about 112.6 units.
  plain->transform().localRotationZ = 30.0f;
  EXPECT_NEAR(plain->aspect(), 16.0f / 9.0f, 1e-5);
  EXPECT_EQ(engine::Screen::width(), 1280);
  const engine::Vector3 screen = plain->WorldToScreenPoint({50, -20, 0});
  EXPECT_NEAR(screen.x, 640.0f, 1e-3);
  EXPECT_NEAR(screen.y, 360.0f, 1e-3);
  // The screen point goes straight back in, so x and y must return to -70 and 33 within the
  // rounding of two conversions.
  const engine::Vector3 world = plain->ScreenToWorldPoint(plain->WorldToScreenPoint({-70, 33, 0}));
  EXPECT_NEAR(world.x, -70.0f, 1e-3);
  EXPECT_NEAR(world.y, 33.0f, 1e-3);
  // The top edge of the view is orthographicSize above the centre.
  EXPECT_NEAR(plain->ViewportToWorldPoint({0.5f, 1.0f, 0}).y - (-20.0f), 130.0f * std::cos(30.0f * engine::kDegToRad),
              1e-3);
}

}  // namespace
