/*
 * Checks how transform fields become rectangles and in what order elements are drawn. Each test
 * builds a small tree of canvases and elements, writes the transform fields directly, then asks
 * CanvasRectOf, ScreenRectOf or CollectDrawList, with no layout pass run in between. The expected
 * numbers rest on a canvas of 1280 by 720 units in a window of the same size, until the window
 * test changes it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_layout.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::Rect;
using engine::Vector2;
namespace ui = engine::ui;

class UiLayout : public testsupport::HeadlessEngineTest {};

// Compares with a small absolute tolerance because the values pass through several float
// multiplications. A failure is reported at the lines in here, not at the caller, so the printed
// numbers have to tell which rectangle was wrong.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiLayout, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // canvas units, bottom-left origin
  };
  // Third row: both anchors sit at the corner (1280, 720), the offset moves the pivot to (1270,
  // 710), and a pivot of (1, 1) puts the whole size to its left and below, giving (1170, 660).
  // Fourth row: the anchors span the canvas, so sizeDelta is added to the span, 1280 - 40 = 1240
  // by 720 - 20 = 700. The last row mixes both: stretched in x, fixed height in y.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
  };
  auto canvas = ui::CreateCanvas("Canvas", 0);
  for (const auto& c : cases) {
    auto object = engine::GameObject::Create("Element", &canvas->transform());
    auto rt = object->AddComponent<engine::RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.sizeDelta;
    const Rect r = engine::CanvasRectOf(*object);
    ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    engine::GameObject::DestroyImmediate(object);
  }
}

TEST_F(UiLayout, ScaleAndLocalPositionCarryToChildren) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  // Scale grows the panel about its pivot. With localPosition set to (100, 0) the pivot lies at
  // 640 + 100 = 740, and 200 units doubled reach 200 to either side, so the left edge is 540.
  auto panel = ui::CreateRect("Panel", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
  panel->transform().localScale = {2, 2, 1};
  panel->transform().localPosition = {100, 0, 0};
  // Offset 10 doubled puts the child's centre 20 in from the panel's corner, and half of its
  // doubled size takes the same 20 off again. That is why its corner falls on the panel's.
  auto child = ui::CreateRect("Child", &panel->transform(), {0, 0}, {20, 20}, {10, 10});
  ExpectRect(engine::CanvasRectOf(*panel), 540, 160, 400, 400);
  // Anchored at the panel's bottom-left, offset and size doubled by the panel's scale.
  ExpectRect(engine::CanvasRectOf(*child), 540 + 20 - 20, 160 + 20 - 20, 40, 40);

  // A view parked far away is off the window entirely.
  panel->transform().localPosition = {-1000000, 0, 0};
  EXPECT_LT(engine::ScreenRectOf(*child).x + engine::ScreenRectOf(*child).width, 0.0f);
}

TEST_F(UiLayout, ATurnedParentCarriesItsChildrenRoundItsPivot) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  auto wheel = ui::CreateRect("Wheel", &canvas->transform(), {0.5f, 0.5f}, {400, 400});  // pivot at (640, 360)
  // The prize sits 150 above the wheel's pivot and the label 30 below the prize, so the label is
  // 120 above the pivot. Both distances stay fixed while the wheel turns.
  auto prize = ui::CreateRect("Prize", &wheel->transform(), {0.5f, 0.5f}, {40, 20}, {0, 150});
  auto label = ui::CreateRect("Label", &prize->transform(), {0.5f, 0.5f}, {10, 10}, {0, -30});
  struct Case {
    float degrees;
    Vector2 prizeCentre;
    Vector2 labelCentre;
  };
  // The last row goes past a full turn: -405 degrees is the same as -45, so the offset (0, 150)
  // turns clockwise to the upper right, about 106 in x and in y.
  const Case cases[] = {
      {0, {640, 510}, {640, 480}},
      {90, {490, 360}, {520, 360}},  // counter-clockwise: the top goes to the left
      {-90, {790, 360}, {760, 360}},
      {180, {640, 210}, {640, 240}},
      {-405, {640 + 150 * 0.70710678f, 360 + 150 * 0.70710678f}, {640 + 120 * 0.70710678f, 360 + 120 * 0.70710678f}},
  };
  for (const Case& c : cases) {
    wheel->transform().localRotationZ = c.degrees;
    // Centres are compared, not corners, since the reported rectangle is not turned itself: only
    // its place follows the parent's rotation.
    const Rect p = engine::CanvasRectOf(*prize);
    const Rect l = engine::CanvasRectOf(*label);
    EXPECT_NEAR(p.x + p.width / 2, c.prizeCentre.x, 1e-2f) << c.degrees;
    EXPECT_NEAR(p.y + p.height / 2, c.prizeCentre.y, 1e-2f) << c.degrees;
    EXPECT_NEAR(l.x + l.width / 2, c.labelCentre.x, 1e-2f) << c.degrees;
    EXPECT_NEAR(l.y + l.height / 2, c.labelCentre.y, 1e-2f) << c.degrees;
    // Each keeps its own size; the renderer turns it by the sum of the turns above it.
    EXPECT_NEAR(p.width, 40, 1e-3f);
  }
}

TEST_F(UiLayout, WindowScaleKeepsAspectAndFlipsToWindowPixels) {
  auto canvas = ui::CreateCanvas("Canvas", 0);
  auto box = ui::CreateRect("Box", &canvas->transform(), {0, 0}, {100, 100}, {50, 50});
  ExpectRect(engine::ScreenRectOf(*box), 0, 620, 100, 100);  // top-left origin, y down

  // The scale is the smaller of 2560 / 1280 = 2 and 1600 / 720 = 2.22. The canvas keeps its 1280
  // width and gains height instead, 1600 / 2 = 800 units.
  engine::UiScreen::Current().SetWindowSize({2560, 1600});  // taller than 16:9: scale 2
  ExpectRect(canvas->GetComponent<engine::Canvas>()->canvasRect(), 0, 0, 1280, 800);
  ExpectRect(engine::ScreenRectOf(*box), 0, 1400, 200, 200);
  // The way back undoes both the flip and the scale: x is 100 / 2 = 50, y is (1600 - 1500) / 2 =
  // 50, the centre of the box.
  const Vector2 back = engine::UiScreen::Current().WindowToCanvas({100, 1500});
  EXPECT_NEAR(back.x, 50, 1e-3f);
  EXPECT_NEAR(back.y, 50, 1e-3f);
}

TEST_F(UiLayout, DrawListOrdersCanvasesThenSiblingsAndMultipliesGroupAlpha) {
  // The higher sorting canvas is made first, so creation order alone would give the wrong list.
  auto top = ui::CreateCanvas("Top", 5);
  auto bottom = ui::CreateCanvas("Bottom", -1);
  auto a = ui::CreateStretched("A", &top->transform());
  ui::AddImage(*a, {1, 1, 1, 0.5f});
  auto b = ui::CreateStretched("B", &top->transform());
  ui::AddText(*b, "hello");
  auto c = ui::CreateStretched("C", &bottom->transform());
  ui::AddImage(*c, {1, 0, 0, 1});
  auto hidden = ui::CreateStretched("Hidden", &bottom->transform());
  ui::AddImage(*hidden, {1, 1, 1, 1});
  hidden->SetActive(false);
  top->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;

  // Three items for four graphics, because the inactive one is left out. A has 0.5 of its own
  // times 0.5 from the group on its canvas, 0.25, while GroupAlphaOf gives the group's share
  // without the image colour.
  const auto items = engine::CollectDrawList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].object->name(), "C");
  EXPECT_EQ(items[1].object->name(), "A");
  EXPECT_EQ(items[2].object->name(), "B");
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
  EXPECT_FLOAT_EQ(engine::GroupAlphaOf(*a), 0.5f);

  b->transform().SetAsFirstSibling();
  const auto reordered = engine::CollectDrawList();
  // B moves ahead of A within its canvas but stays behind C, since canvas order is settled before
  // sibling order.
  EXPECT_EQ(reordered[1].object->name(), "B");
}

}  // namespace
