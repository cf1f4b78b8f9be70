/*
 * Checks how key lists turn into values at a given time, first on bare lists through SampleKeys,
 * then on a whole skeleton through ApplyAnimation. The first part fixes how linear and stepped
 * segments and the times outside the keys behave. The second shows how sampled values combine with
 * the setup pose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/skeleton.h"
#include "tests/engine/anim/tiny_skeleton.h"

namespace {

using engine::anim::Curve;
using engine::anim::Key;

// Fills in one channel; the samples below ask for one value to match.
Key K(float time, float value, Curve curve = Curve::Linear) {
  Key key;
  key.time = time;
  key.values[0] = value;
  key.curve = curve;
  return key;
}

TEST(CurveSampling, LinearSteppedAndHeldEnds) {
  const std::vector<Key> linear = {K(0.0f, 0.0f), K(1.0f, 10.0f), K(2.0f, -10.0f)};
  const std::vector<Key> stepped = {K(0.0f, 0.0f, Curve::Stepped), K(1.0f, 10.0f), K(2.0f, -10.0f)};
  const std::vector<Key> late = {K(0.5f, 4.0f), K(1.5f, 8.0f)};
  const std::vector<Key> single = {K(0.3f, 7.0f)};
  // A key's curve governs the segment that follows it: the stepped key at 0 holds 0 up to 0.99,
  // while from 1 to 2 the linear key at 1 takes over. Half-way through that falling segment, 10
  // and -10 give 0. Between the late keys, 1.0 is half-way from 4 to 8, hence 6.
  struct Case {
    const char* name;
    const std::vector<Key>* keys;
    float time;
    float expected;
  } cases[] = {
      {"linear at first key", &linear, 0.0f, 0.0f},
      {"linear a quarter in", &linear, 0.25f, 2.5f},
      {"linear exactly on a middle key", &linear, 1.0f, 10.0f},
      {"linear in the falling segment", &linear, 1.5f, 0.0f},
      {"linear at the last key", &linear, 2.0f, -10.0f},
      {"linear past the end holds the last", &linear, 5.0f, -10.0f},
      {"stepped holds until the next key", &stepped, 0.99f, 0.0f},
      {"stepped switches on the next key", &stepped, 1.0f, 10.0f},
      {"the segment after a stepped one is linear", &stepped, 1.5f, 0.0f},
      {"before the first key holds the first", &late, 0.1f, 4.0f},
      {"between late keys", &late, 1.0f, 6.0f},
      {"a single key holds everywhere", &single, 10.0f, 7.0f},
      {"a single key before its time", &single, 0.0f, 7.0f},
  };
  for (const Case& c : cases) {
    // No row expects this value, so a sample that writes nothing is caught.
    float out = -999.0f;
    engine::anim::SampleKeys(*c.keys, c.time, 1, &out);
    EXPECT_FLOAT_EQ(out, c.expected) << c.name;
  }
}

TEST(CurveSampling, PoseIsRelativeToSetupAndColoursAreAbsolute) {
  const auto data = anim_test::TinySkeleton();
  engine::anim::Skeleton skeleton(data);
  const auto* swing = data->FindAnimation("swing");
  ASSERT_NE(swing, nullptr);
  // Rotation is 90 times the time and alpha is 1 minus the time. The y offset climbs to 2 at 0.5
  // s, holds, and drops to 0 on the last key; the attachment changes at 0.5 s. Alpha starts at 1
  // although the hand's setup alpha is 128/255, which shows that colours replace the setup value.
  struct Case {
    float time;
    float rotation;
    float y;
    const char* handAttachment;
    float handAlpha;
  } cases[] = {
      {0.0f, 0.0f, 0.0f, "fist", 1.0f},    {0.25f, 22.5f, 1.0f, "fist", 0.75f},
      {0.5f, 45.0f, 2.0f, "open", 0.5f},  // stepped translate holds 2 up to the last key
      {0.75f, 67.5f, 2.0f, "open", 0.25f}, {1.0f, 90.0f, 0.0f, "open", 0.0f},
  };
  for (const Case& c : cases) {
    // Starts each row from the setup pose, so that nothing left by the previous time can hide a
    // missing value.
    skeleton.SetToSetupPose();
    engine::anim::ApplyAnimation(*swing, c.time, skeleton);
    const int arm = data->FindBone("arm");
    const int hand = data->FindSlot("hand");
    EXPECT_FLOAT_EQ(skeleton.bone(arm).rotation, c.rotation) << "t=" << c.time;
    // Translation is added to the setup position, so an x offset of 0 leaves the arm at 10.
    EXPECT_FLOAT_EQ(skeleton.bone(arm).x, 10.0f) << "t=" << c.time << ": setup x kept";
    EXPECT_FLOAT_EQ(skeleton.bone(arm).y, c.y) << "t=" << c.time;
    ASSERT_NE(skeleton.slot(hand).attachment, nullptr) << "t=" << c.time;
    EXPECT_EQ(skeleton.slot(hand).attachment->name, c.handAttachment) << "t=" << c.time;
    EXPECT_NEAR(skeleton.slot(hand).color.a, c.handAlpha, 1e-6f) << "t=" << c.time;
  }
}

}  // namespace
