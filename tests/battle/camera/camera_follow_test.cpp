/*
 * Places two fighters and the camera rig in a battle scene, runs frames and checks where the rig
 * heads, how it zooms and how far it moves. FollowOnce sets the whole starting position and
 * returns the target after one frame; the rig itself approaches that target in limited steps. The
 * current orthographic size decides what is on screen, so the rig's start and the size are inputs
 * as much as the fighters are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/camera/camera_fx_handle.h"
#include "tests/support/battle_scene_fixture.h"

namespace fighter {
namespace {

using engine::Vector3;

class CameraFollow : public testsupport::BattleSceneTest {
 protected:
  // Places everything, runs one frame, and returns where the rig heads.
  Vector3 FollowOnce(Vector3 a, Vector3 b, Vector3 rig, float size = 130.0f) {
    p1().transform().SetPosition(a);
    p2().transform().SetPosition(b);
    cameraRig().transform().SetPosition(rig);
    // Set on each call because a frame already eases the size towards its target; otherwise a case
    // would start with the zoom left by the one before.
    camera().orthographicSize = size;
    RunFrames(1);
    return cameraRig().targetPosition;
  }
  // Holds for a size of 130 alone; at 175 the half width would be 311.1.
  static constexpr float kHalfWidth = 130.0f * 16.0f / 9.0f;  // 231.1 on the 1280x720 screen
};

TEST_F(CameraFollow, MinimumHeightIsTheSameFractionOfA16By9Screen) {
  // The height follows from the width: 180 * 9 / 16 = 101.25.
  EXPECT_FLOAT_EQ(cameraRig().minCamWidth, 180.0f);
  EXPECT_FLOAT_EQ(cameraRig().minCamHeight, 101.25f);
  EXPECT_TRUE(cameraRig().isInitDone);
  EXPECT_TRUE(cameraRig().mapInfo);
  EXPECT_TRUE(cameraRig().shake);
}

// The view may pass the stage by 20 units left, right and above, and by 60 below. At size 130 this
// keeps y between -60 + 130 = 70 and 320 - 130 = 190, and x within 268.9 of the centre. That is
// why fighters standing on the ground give y = 70.
TEST_F(CameraFollow, ZoomTargetsAndFramingTable) {
  // Stage "jungle": left -480, right 480, ground 0, sky 300.
  const struct {
    const char* name;
    Vector3 a, b, rig;
    bool onlyP1, onlyP2;
    // 175 once the gap is too wide or the height difference passes 101.25, else 130; with one
    // fighter shown, the other does not count.
    float zoom;
    // Worked out from the current size of 130 even where the zoom heads for 175. With A at 0 and B
    // off to the right, the left edge goes to -5, so x is -5 + 231.1 = 226.1.
    Vector3 target;
  } cases[] = {
      {"gap 150: near", {-75, 0, 0}, {75, 0, 0}, {0, 70, -30}, false, false, 130, {0, 70, -30}},
      {"gap 180 exactly: near", {-90, 0, 0}, {90, 0, 0}, {0, 70, -30}, false, false, 130, {0, 70, -30}},
      {"gap 200: far", {-100, 0, 0}, {100, 0, 0}, {0, 70, -30}, false, false, 175, {0, 70, -30}},
      {"height 101 under the limit", {0, 0, 0}, {50, 101, 0}, {0, 70, -30}, false, false, 130, {25, 70, -30}},
      {"height 102 over the limit", {0, 0, 0}, {50, 102, 0}, {0, 70, -30}, false, false, 175, {25, 70, -30}},
      {"B off screen to the right: A 5 inside the left edge",
       {0, 0, 0},
       {300, 0, 0},
       {0, 70, -30},
       false,
       false,
       175,
       {kHalfWidth - 5.0f, 70, -30}},
      {"B off screen to the left: A 5 inside the right edge",
       {0, 0, 0},
       {-300, 0, 0},
       {0, 70, -30},
       false,
       false,
       175,
       {-kHalfWidth + 5.0f, 70, -30}},
      {"B off screen above: A 20 inside the bottom edge",
       {0, 0, 0},
       {0, 250, 0},
       {0, 70, -30},
       false,
       false,
       175,
       {0, 110, -30}},
      {"ground limit: never 60 below the ground",
       {0, -200, 0},
       {0, -200, 0},
       {0, -130, -30},
       false,
       false,
       130,
       {0, 70, -30}},
      {"sky limit: never 20 above the sky",
       {0, 400, 0},
       {0, 400, 0},
       {0, 400, -30},
       false,
       false,
       130,
       {0, 320 - 130, -30}},
      {"left limit", {-470, 0, 0}, {-440, 0, 0}, {-455, 70, -30}, false, false, 130, {-500 + kHalfWidth, 70, -30}},
      {"right limit", {440, 0, 0}, {470, 0, 0}, {455, 70, -30}, false, false, 130, {500 - kHalfWidth, 70, -30}},
      {"showOnlyP2 ignores the player", {-150, 0, 0}, {100, 0, 0}, {100, 70, -30}, false, true, 130, {100, 70, -30}},
      {"showOnlyP1 ignores the opponent",
       {-150, 0, 0},
       {100, 0, 0},
       {-150, 70, -30},
       true,
       false,
       130,
       {-150, 70, -30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are written for each case, so one-fighter framing does not linger into the next.
    cameraRig().showOnlyP1 = c.onlyP1;
    cameraRig().showOnlyP2 = c.onlyP2;
    const Vector3 target = FollowOnce(c.a, c.b, c.rig);
    EXPECT_FLOAT_EQ(cameraRig().targetOrthographicSize, c.zoom);
    EXPECT_NEAR(target.x, c.target.x, 1e-3);
    EXPECT_NEAR(target.y, c.target.y, 1e-3);
    EXPECT_FLOAT_EQ(target.z, -30.0f);
  }
}

TEST_F(CameraFollow, ZoomEasesOutAt200AndBackAt150) {
  const Vector3 rig{0, 70, -30};
  FollowOnce({-100, 0, 0}, {100, 0, 0}, rig);
  // One frame of Lerp(130, 175, 7/30).
  EXPECT_NEAR(camera().orthographicSize, 130.0f + 45.0f * 7.0f / 30.0f, 1e-3);
  // Each frame closes 7/30 of what is left, so after 60 more almost nothing remains of the 45.
  RunFrames(60);
  EXPECT_NEAR(camera().orthographicSize, 175.0f, 0.01f);
  FollowOnce({-75, 0, 0}, {75, 0, 0}, rig, 175.0f);
  EXPECT_FLOAT_EQ(cameraRig().targetOrthographicSize, 130.0f);
  EXPECT_NEAR(camera().orthographicSize, 175.0f - 45.0f * 7.0f / 30.0f, 1e-3);
  RunFrames(60);
  EXPECT_NEAR(camera().orthographicSize, 130.0f, 0.01f);
}

// With its margins the stage is 240 wide and 180 high, but the view is 462 by 260, so opposite
// limits cannot both hold. The right one gives x = -111.1 where the left would give 111.1; the top
// one gives y = -10 where the ground would give 70.
TEST_F(CameraFollow, StageSmallerThanTheViewLetsTopAndRightWin) {
  stage().left = -100.0f;
  stage().right = 100.0f;
  stage().ground = 0.0f;
  stage().sky = 100.0f;
  const Vector3 target = FollowOnce({-20, 0, 0}, {20, 0, 0}, {0, 70, -30});
  EXPECT_NEAR(target.x, 120.0f - kHalfWidth, 1e-3);
  EXPECT_NEAR(target.y, 120.0f - 130.0f, 1e-3);
}

TEST_F(CameraFollow, AStageWhoseLeftIsZeroShowsAtMost20UnitsLeftOfIt) {
  stage().left = 0.0f;
  stage().right = 2000.0f;
  // The rig starts with its left edge exactly at -20, and the fighters further left pull it
  // towards the limit.
  FollowOnce({-300, 0, 0}, {-250, 0, 0}, {kHalfWidth - 20.0f, 70, -30});
  for (int frame = 0; frame < 30; ++frame) {
    // Uses the size of the moment, since a change of zoom moves the edge even when the rig stands
    // still.
    const float leftEdge = cameraRig().transform().position().x - camera().orthographicSize * 16.0f / 9.0f;
    EXPECT_GE(leftEdge, -20.0f - 1e-3) << "frame " << frame;
    RunFrames(1);
  }
}

TEST_F(CameraFollow, ATeleportMovesTheRigAtMostTenUnitsPerFrame) {
  const Vector3 start{0, 70, -30};
  FollowOnce({-75, 0, 0}, {75, 0, 0}, start);
  // Put back after the frame above, so the steps are counted from exactly x = 0.
  cameraRig().transform().SetPosition(start);
  p1().transform().SetPosition({300, 0, 0});
  p2().transform().SetPosition({400, 0, 0});
  // Target x: the right limit (500 - 231.1); every frame's step is 10 units until it is reached.
  for (int frame = 1; frame <= 5; ++frame) {
    RunFrames(1);
    EXPECT_NEAR(cameraRig().transform().position().x, 10.0f * frame, 1e-3) << "frame " << frame;
    EXPECT_NEAR(cameraRig().transform().position().y, 70.0f, 1e-3);
  }
}

TEST_F(CameraFollow, SetPClearsOneFighterFramingAndResetShowToo) {
  cameraRig().ShowP2();
  EXPECT_TRUE(cameraRig().showOnlyP2);
  EXPECT_FALSE(cameraRig().showOnlyP1);
  cameraRig().ShowP1();
  EXPECT_TRUE(cameraRig().showOnlyP1);
  EXPECT_FALSE(cameraRig().showOnlyP2);
  cameraRig().SetP(p1(), p2());
  EXPECT_FALSE(cameraRig().showOnlyP1 || cameraRig().showOnlyP2);
  cameraRig().ShowP2();
  cameraRig().ResetShow();
  EXPECT_FALSE(cameraRig().showOnlyP1 || cameraRig().showOnlyP2);
}

// Uses a bare engine, because in the battle scene isInitDone is already true. The rig stands away
// from the origin so that any move would show.
TEST(CameraFollowIdle, DoesNothingBeforeSetP) {
  engine::Engine engine;
  auto rig = engine::GameObject::Create("Rig");
  auto handle = rig->AddComponent<CameraFxHandle>();
  rig->transform().localPosition = {5, 6, 0};
  engine.Step();
  EXPECT_FALSE(handle->isInitDone);
  EXPECT_EQ(rig->transform().position(), (Vector3{5, 6, 0}));
}

}  // namespace
}  // namespace fighter
