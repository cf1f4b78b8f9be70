/*
 * Checks the physics world's box overlap query against colliders placed through the shared
 * fixture. One test runs a table of queries over a fixed scene and compares names, points and
 * distances by index, so the order of the hits counts too. The other settles that order for equal
 * distances, moving a box between queries so that its past places can't sway the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::LayerMask;
using engine::Vector2;
using OverlapBox = testsupport::PhysicsTest;
using testsupport::kHalfDiagonal;

TEST_F(OverlapBox, ReturnsEveryTouchedBoxWithTheCentreOfTheOverlap) {
  // A spans x 90..110, y -10..10; B is a diamond around (200, 0) reaching 14.14 in each direction.
  auto a = Box({.name = "A", .position = {100, 0}, .layer = 8});
  Box({.name = "B", .position = {200, 0}, .angle = 45, .layer = 9});

  struct Expect {
    std::string name;
    // Centroid of the shared area, not the middle of its bounds: the diamond's upper half is a
    // triangle 14.14 high standing on y 0, so its point lies a third of the way up, at 4.71, not
    // at 7.07.
    Vector2 point;
  };
  struct Case {
    const char* what;
    Vector2 centre;
    Vector2 size;
    float angle;
    engine::QueryFilter filter;
    // Nearest point to the query centre first: from x 148, A's point is 48 away and B's 52; from x
    // 152 the two swap.
    std::vector<Expect> hits;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"inside A",                 {100, 0},   {10, 10},  0,  {},  {{"A", {100, 0}}}},
      {"a corner of A",            {115, 5},   {20, 20},  0,  {},  {{"A", {107.5f, 2.5f}}}},
      {"turned into a strip",      {100, 25},  {60, 4},   90, {},  {{"A", {100, 2.5f}}}},
      {"over the whole diamond",   {200, 0},   {20, 20},  0,  {},  {{"B", {200, 0}}}},
      {"the diamond's upper half", {200, 10},  {40, 20},  0,  {},  {{"B", {200, kHalfDiagonal / 3}}}},
      {"turned with the diamond",  {200, 0},   {10, 10},  45, {},  {{"B", {200, 0}}}},
      {"touching A's edge",        {115, 0},   {10, 10},  0,  {},  {{"A", {110, 0}}}},
      {"between the two",          {150, 0},   {10, 10},  0,  {},  {}},
      {"near the diamond's tip",   {185, 12},  {8, 8},    0,  {},  {}},
      {"both, nearer A",           {148, 0},   {200, 4},  0,  {},  {{"A", {100, 0}}, {"B", {200, 0}}}},
      {"both, nearer B",           {152, 0},   {200, 4},  0,  {},  {{"B", {200, 0}}, {"A", {100, 0}}}},
      {"both, turned upside down", {148, 0},   {200, 4},  180, {}, {{"A", {100, 0}}, {"B", {200, 0}}}},
      {"A's layer only",           {150, 0},   {200, 4},  0,  {.mask = LayerMask::Of(8)}, {{"A", {100, 0}}}},
      {"caster A left out",        {150, 0},   {200, 4},  0,  {.ignore = a.get()},        {{"B", {200, 0}}}},
      {"a box without area",       {100, 0},   {0, 10},   0,  {},  {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The query near the tip spans x 181..189, y 8..16 and so cuts the diamond's bounds, but its
    // closest corner (189, 8) has 11 + 8 = 19 against a reach of 14.14: a test of bounds alone
    // would report a false hit.
    const auto hits = physics.OverlapBox(c.centre, c.size, c.angle, c.filter);
    // Stops here on a mismatch, because the loop below indexes both lists by one count.
    ASSERT_EQ(hits.size(), c.hits.size()) << c.what;
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(NameOf(hits[i].collider), c.hits[i].name) << c.what << " #" << i;
      EXPECT_NEAR(hits[i].point.x, c.hits[i].point.x, 1e-3f) << c.what << " #" << i;
      EXPECT_NEAR(hits[i].point.y, c.hits[i].point.y, 1e-3f) << c.what << " #" << i;
      EXPECT_NEAR(hits[i].distance, (hits[i].point - c.centre).Length(), 1e-3f) << c.what << " #" << i;
    }
  }
}

TEST_F(OverlapBox, OrderIsStableAcrossCreationAndTreeShape) {
  // Three boxes on one spot tie on distance: creation order decides, whatever moved since.
  for (const char* name : {"First", "Second", "Third"}) Box({.name = name, .position = {0, 0}});
  auto second = engine::GameObject::Find("Second");
  for (float x : {400.0f, -250.0f, 0.0f}) {
    // Ends at 0, back on the shared spot; the query after each move makes the world take in the
    // new place.
    second->transform().localPosition.x = x;
    (void)physics.OverlapBox({0, 0}, {5, 5}, 0);
  }
  std::vector<engine::OverlapHit> hits;
  ASSERT_EQ(physics.OverlapBox({0, 0}, {5, 5}, 30, {}, hits), 3);
  EXPECT_EQ(NameOf(hits[0].collider), "First");
  EXPECT_EQ(NameOf(hits[1].collider), "Second");
  EXPECT_EQ(NameOf(hits[2].collider), "Third");
  // The reused list is cleared first.
  EXPECT_EQ(physics.OverlapBox({500, 500}, {5, 5}, 0, {}, hits), 0);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
