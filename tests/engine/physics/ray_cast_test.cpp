/*
 * Checks the physics world's ray queries: the single nearest hit, and the list of all hits along a
 * ray. A table of rays runs over one scene of straight, turned and mirrored boxes and compares the
 * collider, distance, point and, where given, the normal. The second test checks the sorting of
 * the full list, its independence from earlier moves, and the object data reachable through a hit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::LayerMask;
using engine::Vector2;
using RayCast = testsupport::PhysicsTest;
using testsupport::kHalfDiagonal;

TEST_F(RayCast, HitsTheNearestBoxAlongTheRay) {
  // The handle is kept so that a case can name this collider in its filter and start a ray inside
  // it without hitting it.
  auto a = Box({.name = "A", .position = {100, 0}, .layer = 8});
  auto b = Box({.name = "B", .position = {200, 0}, .angle = 45, .layer = 9});
  Box({.name = "C", .position = {0, 100}, .size = {40, 10}, .angle = 90, .layer = 9});
  auto pivot = engine::GameObject::Create("Pivot");
  pivot->transform().localPosition = {0, -100, 0};
  pivot->transform().localRotationZ = 90;
  // Mirroring comes before turning: local (50, 0) becomes (-50, 0), then (0, -50) after 90
  // degrees, then (0, -150) from the parent's place. The 10 by 30 child thus covers x -15..15, y
  // -155..-145, which is why a ray down x 14 hits at 145 and one down x 16 misses.
  pivot->transform().localScale = {-1, 1, 1};
  // Local (50, 0) under a flipped, turned parent lands at world (0, -150).
  Box({.name = "Flipped", .position = {50, 0}, .size = {10, 30}, .parent = &pivot->transform()});

  struct Case {
    const char* what;
    Vector2 origin;
    Vector2 direction;
    float distance;
    engine::QueryFilter filter;
    std::string hit;  // "none" for a miss
    // World units along the ray. B's left tip is at 200 - 14.14 = 185.86, so from x 150 it is
    // 35.86 away; at y 5 the slanted face lies 5 farther. A ray that starts inside a box hits it
    // at 0, even with no length to travel.
    float at = 0.0f;
    // Zero means the normal is not compared, as for the rays that meet a tip of the diamond, where
    // two faces join.
    Vector2 normal{};
  };
  // clang-format off
  const std::vector<Case> cases{
      {"straight at A",              {0, 0},    {1, 0},  500, {},                          "A", 90, {-1, 0}},
      {"unnormalised direction",     {0, 0},    {5, 0},  500, {},                          "A", 90, {-1, 0}},
      {"too short",                  {0, 0},    {1, 0},  89,  {},                          "none"},
      {"corner of the turned box",   {150, 0},  {1, 0},  100, {},                          "B", 50 - kHalfDiagonal},
      {"face of the turned box",     {150, 5},  {1, 0},  100, {},                          "B", 50 - kHalfDiagonal + 5},
      {"above the turned box",       {150, 15}, {1, 0},  100, {},                          "none"},
      {"starting inside A",          {100, 0},  {1, 0},  500, {},                          "A", 0, {-1, 0}},
      {"caster A left out",          {100, 0},  {1, 0},  500, {.ignore = a.get()},         "B", 100 - kHalfDiagonal},
      {"mask without A's layer",     {0, 0},    {1, 0},  500, {.mask = LayerMask::Of(9)},  "B", 200 - kHalfDiagonal},
      {"empty mask",                 {0, 0},    {1, 0},  500, {.mask = LayerMask::Nothing()}, "none"},
      {"up into the turned strip",   {0, 0},    {0, 1},  500, {},                          "C", 80, {0, -1}},
      {"backwards from B",           {300, 0},  {-1, 0}, 500, {},                          "B", 100 - kHalfDiagonal},
      {"down to the flipped child",  {0, 0},    {0, -1}, 500, {},                          "Flipped", 145, {0, 1}},
      {"beside the flipped child",   {16, 0},   {0, -1}, 500, {},                          "none"},
      {"edge of the flipped child",  {14, 0},   {0, -1}, 500, {},                          "Flipped", 145, {0, 1}},
      {"zero direction",             {0, 0},    {0, 0},  500, {},                          "none"},
      {"zero distance outside",      {0, 0},    {1, 0},  0,   {},                          "none"},
      {"zero distance inside",       {95, 5},   {1, 0},  0,   {},                          "A", 0},
      {"infinite distance",          {0, 0},    {1, 0},  std::numeric_limits<float>::infinity(), {}, "A", 90},
  };
  // clang-format on
  for (const auto& c : cases) {
    const engine::RayHit hit = physics.RayCast(c.origin, c.direction, c.distance, c.filter);
    EXPECT_EQ(NameOf(hit.collider), c.hit) << c.what;
    // Leaving here on a miss also keeps the zero direction away from the division by its length
    // below.
    if (!hit || c.hit == "none") continue;
    EXPECT_NEAR(hit.distance, c.at, 1e-3f) << c.what;
    // Distances must not scale with the direction given: (5, 0) still has to report 90 for A, not
    // 18.
    const Vector2 d = c.direction * (1.0f / c.direction.Length());
    EXPECT_NEAR(hit.point.x, c.origin.x + d.x * c.at, 1e-3f) << c.what;
    EXPECT_NEAR(hit.point.y, c.origin.y + d.y * c.at, 1e-3f) << c.what;
    if (c.normal.x != 0 || c.normal.y != 0) {
      EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.what;
      EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.what;
    }
  }
  (void)b;
}

// Creation order differs from distance order on purpose. The near faces lie at 290, 90, 45 and 90
// in the order created, so neither rule alone gives the expected list.
TEST_F(RayCast, AllHitsComeNearestFirstThenInCreationOrder) {
  Box({.name = "Far", .position = {300, 0}});
  Box({.name = "Twin1", .position = {100, 0}});
  Box({.name = "Near", .position = {50, 0}, .size = {10, 10}});
  Box({.name = "Twin2", .position = {100, 0}});

  auto names = [&] {
    std::vector<std::string> found;
    for (const auto& hit : physics.RayCastAll({0, 0}, {1, 0}, 1000)) found.push_back(NameOf(hit.collider));
    return found;
  };
  const std::vector<std::string> expected{"Near", "Twin1", "Twin2", "Far"};
  EXPECT_EQ(names(), expected);
  // Moving boxes about reshapes the tree; the answer stays the same.
  auto far = engine::GameObject::Find("Far");
  // The last stop is the starting place, so the list from before the moves must come back
  // unchanged.
  for (float x : {-500.0f, 900.0f, 300.0f}) {
    far->transform().localPosition.x = x;
    (void)physics.RayCast({0, 0}, {1, 0}, 1000);
  }
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(NameOf(physics.RayCast({0, 0}, {1, 0}, 1000).collider), "Near");
  // Near ends at x 55, behind this origin, so the twins are first at distance 10 and the earlier
  // one wins the tie.
  EXPECT_EQ(NameOf(physics.RayCast({80, 0}, {1, 0}, 1000).collider), "Twin1");
  // What a hit tells about the object: its tag and layer.
  far->SetTag("KI_BLAST");
  // Far's right face is at x 310, 90 from the origin and within the 150 allowed; the twins are far
  // out of reach.
  const auto hit = physics.RayCast({400, 0}, {-1, 0}, 150);
  ASSERT_EQ(NameOf(hit.collider), "Far");
  EXPECT_TRUE(hit.collider->CompareTag("KI_BLAST"));
  EXPECT_EQ(hit.collider->tag(), "KI_BLAST");
  EXPECT_EQ(hit.collider->layer(), 0);
}

}  // namespace
