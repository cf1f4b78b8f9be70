/*
 * Checks the geometry of rotated boxes: the centre of the area two of them share, and the four
 * corners of a box carried through a chain of transforms. The first part works on plain quads from
 * a table and needs no engine; the second builds objects, so it runs on the headless fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_geometry.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::MakeBox;
using engine::Quad;
using engine::Vector2;

TEST(BoxGeometry, OverlapCentreIsTheCentroidOfTheSharedArea) {
  struct Case {
    const char* what;
    Quad a;
    Quad b;
    // Empty when the boxes do not meet. Touching counts as meeting: boxes sharing the edge x = 5
    // from y = -2 to 2 give its middle, (5,0), although the shared area is zero.
    std::optional<Vector2> centre;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"same box",                 MakeBox({0, 0}, {10, 10}, 0),   MakeBox({0, 0}, {10, 10}, 0),   Vector2{0, 0}},
      {"one inside the other",     MakeBox({0, 0}, {100, 100}, 0), MakeBox({20, -30}, {4, 4}, 33), Vector2{20, -30}},
      {"corners crossing",         MakeBox({0, 0}, {10, 10}, 0),   MakeBox({5, 5}, {10, 10}, 0),   Vector2{2.5f, 2.5f}},
      {"a diamond over a square",  MakeBox({0, 0}, {10, 10}, 45),  MakeBox({0, 0}, {10, 10}, 0),   Vector2{0, 0}},
      {"edges touching",           MakeBox({0, 0}, {10, 10}, 0),   MakeBox({10, 0}, {10, 4}, 0),   Vector2{5, 0}},
      {"corners touching",         MakeBox({0, 0}, {10, 10}, 0),   MakeBox({10, 10}, {10, 10}, 0), Vector2{5, 5}},
      {"apart",                    MakeBox({0, 0}, {10, 10}, 0),   MakeBox({20, 0}, {10, 10}, 0),  std::nullopt},
      {"apart along a diagonal",   MakeBox({0, 0}, {10, 10}, 45),  MakeBox({6.5f, 6.5f}, {4, 4}, 0), std::nullopt},
      {"far from the origin",      MakeBox({1e5f, 1e5f}, {10, 10}, 0), MakeBox({1e5f + 5, 1e5f}, {10, 10}, 0),
                                   Vector2{1e5f + 2.5f, 1e5f}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The result must not depend on which box comes first.
    for (bool swapped : {false, true}) {
      const auto centre = swapped ? engine::OverlapCentre(c.b, c.a) : engine::OverlapCentre(c.a, c.b);
      // Stops the test on a mismatch, so past the next line both optionals hold a value.
      ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.what << (swapped ? " (swapped)" : "");
      if (!centre) continue;
      // The tolerance has to cover the row far from the origin: near 1e5 neighbouring floats lie
      // about 0.008 apart.
      EXPECT_NEAR(centre->x, c.centre->x, 1e-2f) << c.what << (swapped ? " (swapped)" : "");
      EXPECT_NEAR(centre->y, c.centre->y, 1e-2f) << c.what << (swapped ? " (swapped)" : "");
    }
  }
}

using BoxGeometryInScene = testsupport::HeadlessEngineTest;

TEST_F(BoxGeometryInScene, TransformBoxFollowsTheWholeChain) {
  auto parent = engine::GameObject::Create("Parent");
  parent->transform().localPosition = {100, 0, 0};
  parent->transform().localScale = {2, 1, 1};
  auto child = engine::GameObject::Create("Child", &parent->transform());
  child->transform().localRotationZ = 90;

  // The child's 10x4 box turned upright, then stretched by the parent: 8 wide, 10 tall.
  const Quad box = engine::TransformBox(child->transform(), {10, 4}, {0, 0});
  // Starting values lie far outside the box, so the first corner replaces them all.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vector2 c : box.corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // The 90 degree turn puts the box's height of 4 along x, where the parent's scale doubles it to
  // 8.
  EXPECT_NEAR(maxX - minX, 8.0f, 1e-3f);
  EXPECT_NEAR(maxY - minY, 10.0f, 1e-3f);
  EXPECT_NEAR(box.Centre().x, 100.0f, 1e-3f);
  EXPECT_TRUE(engine::HasArea(box));
  // Counter-clockwise whatever the flips.
  parent->transform().localScale = {-2, 1, 1};
  const Quad flipped = engine::TransformBox(child->transform(), {10, 4}, {3, 0});
  const auto& v = flipped.corners;
  // Twice the signed area by the shoelace formula; positive means the corners run
  // counter-clockwise.
  float area2 = 0.0f;
  for (int i = 0; i < 4; ++i) area2 += v[i].x * v[(i + 1) % 4].y - v[(i + 1) % 4].x * v[i].y;
  EXPECT_GT(area2, 0.0f);
  EXPECT_NEAR(flipped.Centre().x, 100.0f, 1e-3f);
  // The offset (3,0) is turned to (0,3) by the child; the parent's flip acts on x alone and leaves
  // the 3 unchanged.
  EXPECT_NEAR(flipped.Centre().y, 3.0f, 1e-3f);
  EXPECT_FALSE(engine::HasArea(engine::TransformBox(child->transform(), {10, 0}, {0, 0})));
}

}  // namespace
