/*
 * Checks the pose a Skeleton holds: how bone transforms combine into world positions, what each
 * setup reset restores, and what a skin switch changes. Bones and slots are reset separately or
 * together, and the tests rely on that to tell the two apart. World positions follow local changes
 * only after UpdateWorldTransform.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "tests/engine/anim/tiny_skeleton.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::anim::Skeleton;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(SkeletonPose, WorldTransformsChainParentsFirst) {
  const auto data = anim_test::TinySkeleton();
  Skeleton skeleton(data);
  const int root = data->FindBone("root");
  const int arm = data->FindBone("arm");
  const int hand = data->FindBone("hand");
  // The arm sits 10 along the root and the hand 5 along the arm. With both turned by 90 degrees,
  // the arm's origin goes to (0, 10) and its direction is 180 degrees in all, so the hand lands at
  // (-5, 10). An arm scale of 2 stretches the 5 to 10, giving 20; a scale of -1 flips it, giving
  // 5.
  struct Case {
    const char* name;
    float rootRotation;
    float armRotation;
    float armScaleX;
    Vector2 hand;
  } cases[] = {
      {"setup", 0.0f, 0.0f, 1.0f, {15.0f, 0.0f}},
      {"arm turned up", 0.0f, 90.0f, 1.0f, {10.0f, 5.0f}},
      {"root turned carries the arm", 90.0f, 0.0f, 1.0f, {0.0f, 15.0f}},
      {"both turns add", 90.0f, 90.0f, 1.0f, {-5.0f, 10.0f}},
      {"arm scale stretches what hangs on it", 0.0f, 0.0f, 2.0f, {20.0f, 0.0f}},
      {"mirrored arm", 0.0f, 0.0f, -1.0f, {5.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Rows set only root rotation, arm rotation and arm scale, on a skeleton they share, so each
    // begins from the setup values.
    skeleton.SetBonesToSetupPose();
    skeleton.bone(root).rotation = c.rootRotation;
    skeleton.bone(arm).rotation = c.armRotation;
    skeleton.bone(arm).scaleX = c.armScaleX;
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.BoneWorldPosition(hand), c.hand, c.name);
  }
}

TEST(SkeletonPose, SetupPoseResetUndoesAnimationAndManualChanges) {
  const auto data = anim_test::TinySkeleton();
  Skeleton skeleton(data);
  engine::anim::AnimationState state(data);
  state.SetAnimation("swing", false);
  // At 0.75 s the arm has turned and the hand has already changed to "open", so both kinds of
  // reset have something to undo.
  state.Update(0.75f);
  state.Apply(skeleton);
  const int arm = data->FindBone("arm");
  const int hand = data->FindSlot("hand");
  ASSERT_NE(skeleton.bone(arm).rotation, 0.0f);
  ASSERT_EQ(skeleton.slot(hand).attachment->name, "open");
  // A change made by hand on the root, to show that the reset covers more than what the animation
  // moved.
  skeleton.bone(0).x = 7.0f;

  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.slot(hand).attachment->name, "fist") << "slots reset alone";
  EXPECT_EQ(skeleton.slot(hand).color, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_NE(skeleton.bone(arm).rotation, 0.0f) << "bones untouched by a slot reset";

  skeleton.SetToSetupPose();
  // The whole bone is compared with its setup, so any local value left over is found.
  EXPECT_EQ(skeleton.bone(arm), data->bones[static_cast<std::size_t>(arm)].setup);
  EXPECT_EQ(skeleton.bone(0).x, 0.0f);
}

TEST(SkeletonPose, SkinSwitchChangesShapesAndColoursWithDefaultFallback) {
  const auto data = anim_test::TinySkeleton();
  Skeleton skeleton(data);
  const int body = data->FindSlot("body");
  const int arm = data->FindSlot("arm");
  const int hand = data->FindSlot("hand");
  // Both skins give the arm a stick of the same name with 4 vertices, so only the address tells
  // later which one is in use.
  const auto* defaultStick = skeleton.slot(arm).attachment;
  ASSERT_NE(defaultStick, nullptr);
  EXPECT_EQ(skeleton.skinName(), "default");
  EXPECT_EQ(skeleton.SkinColor(body), (Color{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}));

  // The rows build on each other: "nobody" is refused and leaves the red skin chosen by the row
  // before.
  struct Case {
    const char* skin;
    bool accepted;
    const char* expectSkin;
    std::size_t armVertices;  // the stick is a 4-point polygon by default, a rect in "red"
    float bodyRed;
    float bodyGreen;
  } cases[] = {
      {"red", true, "red", 4u, 1.0f, 0.0f},
      {"nobody", false, "red", 4u, 1.0f, 0.0f},
      {"default", true, "default", 4u, 128.0f / 255.0f, 128.0f / 255.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skeleton.SetSkin(c.skin), c.accepted) << c.skin;
    EXPECT_EQ(skeleton.skinName(), c.expectSkin) << c.skin;
    ASSERT_NE(skeleton.slot(arm).attachment, nullptr) << c.skin;
    EXPECT_EQ(skeleton.slot(arm).attachment->vertices.size(), c.armVertices) << c.skin;
    EXPECT_FLOAT_EQ(skeleton.SkinColor(body).r, c.bodyRed) << c.skin;
    EXPECT_FLOAT_EQ(skeleton.SkinColor(body).g, c.bodyGreen) << c.skin;
    // The hand is in no skin but default: it falls back.
    ASSERT_NE(skeleton.slot(hand).attachment, nullptr) << c.skin;
    EXPECT_EQ(skeleton.slot(hand).attachment->name, "fist") << c.skin;
  }
  skeleton.SetSkin("red");
  EXPECT_NE(skeleton.slot(arm).attachment, defaultStick) << "the red skin's own stick";
  // The left edge is the centre minus half the width: 2.5 - 2.5 = 0.
  EXPECT_FLOAT_EQ(skeleton.slot(arm).attachment->vertices[0].x, 0.0f);  // rect centred at 2.5, 5 wide
  skeleton.SetSkin("default");
  EXPECT_EQ(skeleton.slot(arm).attachment, defaultStick);
}

TEST(SkeletonPose, SkinSwitchKeepsAnAttachmentAnAnimationChose) {
  const auto data = anim_test::TinySkeleton();
  Skeleton skeleton(data);
  engine::anim::AnimationState state(data);
  state.SetAnimation("swing", false);
  // Past the attachment key at 0.5 s, so the hand shows "open" where its setup says "fist".
  state.Update(0.6f);
  state.Apply(skeleton);
  const int hand = data->FindSlot("hand");
  ASSERT_EQ(skeleton.slot(hand).attachment->name, "open");
  // A switch must not fall back to the setup attachment where an animation has put another; the
  // slot reset below is what brings "fist" back.
  skeleton.SetSkin("red");
  EXPECT_EQ(skeleton.slot(hand).attachment->name, "open");
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.slot(hand).attachment->name, "fist");
}

}  // namespace
