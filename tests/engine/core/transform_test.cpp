/*
 * Checks how a transform combines its local values with its parent's, in both directions, and how
 * the child list is kept. The expected order for a point is scale, then rotation, then
 * translation, with the sign of the scale preserved.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::HeadlessEngineTest;
using Transforms = HeadlessEngineTest;

// Compares x and y only, with a tolerance because a rotation by degrees leaves small rounding
// errors.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(Transforms, WorldPointFollowsParentPositionRotationAndSignedScale) {
  auto parent = engine::GameObject::Create("p");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localRotationZ = 90;
  parent->transform().localScale = {-2, 1, 1};
  auto child = engine::GameObject::Create("c", &parent->transform());
  child->transform().localPosition = {1, 0, 0};
  // (1,0) scaled by (-2,1) -> (-2,0), rotated 90 -> (0,-2), moved -> (10,-2)
  ExpectNear(child->transform().position(), {10, -2, 0});
  // The inverse must undo the steps backwards: (10,-2) moved back is (0,-2), turned by -90 is
  // (-2,0), and divided by (-2,1) is (1,0).
  ExpectNear(parent->transform().InverseTransformPoint({10, -2, 0}), {1, 0, 0});
  EXPECT_NEAR(child->transform().lossyScale().x, -2, 1e-6);
}

TEST_F(Transforms, SetPositionUnderParentKeepsWorldPlace) {
  auto parent = engine::GameObject::Create("p");
  parent->transform().localPosition = {5, 5, 0};
  auto child = engine::GameObject::Create("c", &parent->transform());
  child->transform().SetPosition({0, 0, 0});
  // The setter takes a world position and stores a local one: 0 - 5 = -5 on both axes.
  ExpectNear(child->transform().localPosition, {-5, -5, 0});
  ExpectNear(child->transform().position(), {0, 0, 0});
}

TEST_F(Transforms, RightVectorComesFromRotationOnly) {
  auto object = engine::GameObject::Create("o");
  object->transform().localScale = {-1, 1, 1};
  // A mirrored object still has its right vector at +x; only the rotation turns it.
  ExpectNear(object->transform().right(), {1, 0, 0});
  object->transform().localRotationZ = 180;
  ExpectNear(object->transform().right(), {-1, 0, 0});
}

TEST_F(Transforms, ChildrenKeepSiblingOrder) {
  auto parent = engine::GameObject::Create("p");
  auto a = engine::GameObject::Create("a", &parent->transform());
  auto b = engine::GameObject::Create("b", &parent->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(&parent->transform().GetChild(0), &b->transform());
  a->transform().SetParent(nullptr);
  // Detaching a leaves b as the only child.
  EXPECT_EQ(parent->transform().childCount(), 1);
}

}  // namespace
