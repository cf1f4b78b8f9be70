/*
 * Builds small UI scenes, renders them in software and checks single pixels of the result. The
 * fixture makes one canvas at sorting order 0; tests hang panels, text or buttons on it, call
 * Frame(), and compare colours at offsets from the screen centre, (640, 360) at the default size.
 * Changes to a component show only in a frame taken afterwards, so tests that compare two states
 * draw twice. Near() is used where blending, scaling or luminance may round, exact equality where
 * flat colour is expected.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

constexpr Rgb kBlack{0, 0, 0};

class RenderUi : public render_test::SoftwareRenderTest {
 protected:
  RenderUi() { canvas_ = ui::CreateCanvas("Canvas", 0); }

  // Adds a flat coloured image anchored to the middle of the shared canvas, so with the default
  // position it is centred on pixel (640, 360). The returned image lets a test change the fill,
  // sprite or aspect before drawing.
  engine::Ref<engine::Image> Panel(const char* name, engine::Vector2 size, engine::Color color,
                                   engine::Vector2 position = {}) {
    auto object = ui::CreateRect(name, &canvas_->transform(), {0.5f, 0.5f}, size, position);
    return ui::AddImage(*object, color);
  }

  engine::Ref<GameObject> canvas_;
};

TEST_F(RenderUi, CanvasesDrawInSortingOrderWithGroupAlpha) {
  Panel("Low", {400, 400}, {1, 0, 0, 1});
  auto high = ui::CreateCanvas("High", 5);
  auto top = ui::CreateRect("Top", &high->transform(), {0.5f, 0.5f}, {200, 200});
  ui::AddImage(*top, {0, 0, 1, 1});
  // Made later but sorted under both.
  auto under = ui::CreateCanvas("Under", -1);
  ui::AddImage(*ui::CreateStretched("Full", &under->transform()), {0, 1, 0, 1});

  auto pixels = Frame();
  // The blue square spans x 540 to 740 and the red one 440 to 840, so x = 490 is red only. Pixel
  // (10, 10) lies outside both and shows the green canvas that fills the screen underneath.
  EXPECT_EQ(PixelAt(pixels, 640, 360), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(pixels, 640 - 150, 360), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(pixels, 10, 10), (Rgb{0, 255, 0}));

  // Half of the blue over opaque red gives about 128 of each. The green canvas adds nothing,
  // because the red between them hides it.
  high->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360), {128, 0, 128})) << PixelAt(pixels, 640, 360);
}

TEST_F(RenderUi, FillAmountDrawsPartOfTheImage) {
  struct Case {
    engine::FillMethod method;
    engine::Vector2 drawn;    // offsets from the centre that show the colour
    engine::Vector2 missing;  // and that do not
  };
  const std::array<Case, 3> cases{{
      {engine::FillMethod::Horizontal, {-50, 0}, {50, 0}},    // from the left
      {engine::FillMethod::Vertical, {0, 50}, {0, -50}},      // from the bottom (screen y runs down)
      {engine::FillMethod::Radial360, {-50, 50}, {50, -50}},  // from the bottom, clockwise: lower-left first
  }};
  for (const Case& c : cases) {
    auto image = Panel("Fill", {200, 200}, {1, 1, 0, 1});
    image->type = engine::ImageType::Filled;
    image->fillMethod = c.method;
    image->fillAmount = 0.5f;
    const auto pixels = Frame();
    // Offsets of 50 fall in the middle of a quarter of the 200 px square, well away from the cut
    // that a half fill makes.
    EXPECT_EQ(PixelAt(pixels, 640 + static_cast<int>(c.drawn.x), 360 + static_cast<int>(c.drawn.y)), (Rgb{255, 255, 0}))
        << static_cast<int>(c.method);
    EXPECT_EQ(PixelAt(pixels, 640 + static_cast<int>(c.missing.x), 360 + static_cast<int>(c.missing.y)), kBlack)
        << static_cast<int>(c.method);
    // Each case draws at the same place, so the old image must be gone at once; left over, it
    // would colour the pixel that the next case expects to be missing.
    GameObject::DestroyImmediate(&image->gameObject());
  }
}

TEST_F(RenderUi, PictureGreyscaleAndPreservedAspect) {
  WritePicture("UI/red", 100, 50, [](int, int) { return SDL_Color{255, 0, 0, 255}; });
  auto image = Panel("Picture", {400, 400}, {1, 1, 1, 1});
  image->sprite = "UI/red";
  auto pixels = Frame();
  // Without preserveAspect the 2:1 picture is stretched over the whole square, y 160 to 560, so y
  // = 210 is covered. With it the picture covers only y 260 to 460 and the same pixel turns black.
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360 - 150), {255, 0, 0}));

  image->preserveAspect = true;  // 2:1 inside 400x400: 400x200 about the centre
  image->grayscale = true;
  pixels = Frame();
  EXPECT_EQ(PixelAt(pixels, 640, 360 - 150), kBlack);
  const Rgb grey = PixelAt(pixels, 640, 360);
  // Red's weight in the usual luma sum is 0.299, and 0.299 * 255 is about 76.
  EXPECT_TRUE(Near(grey, {76, 76, 76}, 3)) << grey;  // red's luminance
}

TEST_F(RenderUi, TextDrawsInsideItsRectangleInItsColour) {
  auto label = ui::CreateRect("Label", &canvas_->transform(), {0.5f, 0.5f}, {600, 100});
  ui::AddText(*label, "Loading...", 48, {1, 1, 1, 1});
  const auto pixels = Frame();
  int lit = 0;
  int outside = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const bool inRect = x >= 340 && x < 940 && y >= 310 && y < 410;
      // Half brightness is the limit, so faint smoothed edges of the glyphs count neither as lit
      // nor as outside.
      const bool on = PixelAt(pixels, x, y).r > 128;
      if (on && inRect) ++lit;
      if (on && !inRect) ++outside;
    }
  }
  // A lower bound, since the exact number of lit pixels depends on the glyph shapes.
  EXPECT_GT(lit, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderUi, PressedButtonDrawsDarker) {
  auto button = ui::CreateButton("Play", &canvas_->transform(), {0.5f, 0.5f}, {300, 100}, {}, "", {1, 1, 1, 1});
  // The label is empty and x = 520 lies inside the button's 490 to 790, so the pixel shows the
  // plain button face.
  const Rgb normal = PixelAt(Frame(), 640 - 120, 360);
  button->SetPressed(true);
  const Rgb pressed = PixelAt(Frame(), 640 - 120, 360);
  EXPECT_EQ(normal, (Rgb{255, 255, 255}));
  // 199 / 255 is about 0.78, the factor by which pressing darkens the white face.
  EXPECT_TRUE(Near(pressed, {199, 199, 199}, 2)) << pressed;
}

TEST_F(RenderUi, WiderWindowKeepsTheShapeWithBars) {
  UseSurface({1000, 1000});  // a 1000x563 game screen, centred
  ui::AddImage(*ui::CreateStretched("Full", &canvas_->transform()), {0, 1, 0, 1});
  const auto pixels = Frame();
  ASSERT_EQ(pixels.width, 1000);
  ASSERT_EQ(pixels.height, 1000);
  EXPECT_EQ(PixelAt(pixels, 500, 100), kBlack);
  EXPECT_EQ(PixelAt(pixels, 500, 500), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(pixels, 500, 900), kBlack);

  auto& render = engine::Engine::Current().Service<engine::RenderService>();
  const engine::Rect area = render.gameArea();
  EXPECT_FLOAT_EQ(area.width, 1000.0f);
  // 1000 * 9 / 16 is 562.5, kept as 563 whole pixels; the remaining 437 are split with 218 above.
  // The area therefore covers rows 218 to 780, and rows 100 and 900 are bars.
  EXPECT_FLOAT_EQ(area.height, 563.0f);
  EXPECT_FLOAT_EQ(area.y, 218.0f);
  // A point on a bar has no place in the game, so the result is empty, not clamped to the edge.
  EXPECT_FALSE(render.OutputToGame({500, 100}).has_value());
  const auto inside = render.OutputToGame({500, 218 + 10});
  ASSERT_TRUE(inside.has_value());
  EXPECT_FLOAT_EQ(inside->y, 10.0f);
}

}  // namespace

namespace {

TEST_F(RenderUi, PictureMadeAtRunTimeDrawsByItsName) {
  engine::render::Pixels icon;
  icon.width = 2;
  icon.height = 2;
  // Two by two pixels of four bytes each; the loop then sets only blue and alpha.
  icon.rgba.assign(16, 0);
  for (int i = 0; i < 4; ++i) {
    icon.rgba[i * 4 + 2] = 255;  // blue
    icon.rgba[i * 4 + 3] = 255;
  }
  auto& store = engine::render::ImageStore::Shared();
  ASSERT_TRUE(store.Put("download/icon-1", icon));
  EXPECT_FALSE(store.Put("download/icon-1", icon));  // the first one stays
  // 15 bytes no longer match 2 x 2 x 4, so the store must refuse the picture even though its name
  // is new.
  icon.rgba.pop_back();
  EXPECT_FALSE(store.Put("download/broken", icon));

  Panel("Icon", {100, 100}, {1, 1, 1, 1})->sprite = "download/icon-1";
  EXPECT_TRUE(Near(PixelAt(Frame(), 640, 360), {0, 0, 255}));
}

}  // namespace
