/*
 * Starts shakes through the camera rig and follows the camera's offset, tilt and remaining
 * strength frame by frame. While a shake runs, its duration and strength both fall; one frame
 * after the duration is used up, the camera must be back at originalPos. The helpers read local
 * values, so movement of a parent does not count as shaking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera/camera_fx_handle.h"
#include "battle/camera/camera_shake.h"
#include "engine/core/time.h"
#include "tests/support/battle_scene_fixture.h"

namespace fighter {
namespace {

class CameraShakeTest : public testsupport::BattleSceneTest {
 protected:
  CameraShake& shake() { return *cameraRig().shake; }
  engine::Transform& eye() { return camera().transform(); }
  float Offset() {
    const auto p = eye().localPosition - shake().originalPos;
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  }
  bool AtRest() {
    // Compared exactly: the rest position has to be restored, not just approached.
    return eye().localPosition == shake().originalPos && eye().localRotationZ == 0.0f && shake().shakeDuration == 0.0f;
  }
};

TEST_F(CameraShakeTest, BothShakesFadeAndComeBackToRest) {
  const struct {
    const char* name;
    void (CameraFxHandle::*start)();
    float duration, amount;
    // For the normal shake 0.7 - 2 * 0.3 = 0.1, for the short one 0.35 - 2 * 0.15 = 0.05.
    float lastAmount;  // about where the strength ends: 2 units per second less
  } cases[] = {
      {"normal", &CameraFxHandle::ShakeNormal, 0.3f, 0.7f, 0.1f},
      {"short", &CameraFxHandle::ShakeShort, 0.15f, 0.35f, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFrames(2);
    ASSERT_TRUE(AtRest());
    (cameraRig().*c.start)();
    EXPECT_FLOAT_EQ(shake().shakeDuration, c.duration);
    EXPECT_FLOAT_EQ(shake().shakeAmount, c.amount);
    int shaking = 0;
    bool moved = false;
    while (shake().shakeDuration > 0.0f && shaking < 100) {
      // Read before the frame, which lowers it; the offset and the tilt are held against this
      // earlier, larger value.
      const float strength = shake().shakeAmount;
      RunFrames(1);
      ++shaking;
      moved = moved || Offset() > 0.0f;
      EXPECT_LE(Offset(), strength + 1e-5f);
      EXPECT_GE(eye().localRotationZ, 0.0f);
      EXPECT_LE(eye().localRotationZ, strength + 1e-5f);
    }
    EXPECT_TRUE(moved);
    // The last frame may fall either side of the duration's end.
    EXPECT_NEAR(shaking, c.duration * 30.0f, 1.01f);
    EXPECT_NEAR(shake().shakeAmount, c.lastAmount, 2.0f / 30.0f + 1e-4f);
    RunFrames(1);
    EXPECT_TRUE(AtRest());
  }
}

TEST_F(CameraShakeTest, ANewShakeReplacesTheRunningOne) {
  cameraRig().ShakeNormal();
  // Leaves 0.2 s of the normal shake, more than the 0.15 s of the short one, so resting after six
  // more frames shows a real replacement.
  RunFrames(3);
  cameraRig().ShakeShort();
  EXPECT_FLOAT_EQ(shake().shakeDuration, 0.15f);
  EXPECT_FLOAT_EQ(shake().shakeAmount, 0.35f);
  RunFrames(5);
  RunFrames(1);
  EXPECT_TRUE(AtRest()) << "the short shake ended the normal one early";
}

TEST_F(CameraShakeTest, FreezesAtTimeScaleZeroAndGoesOnAfterwards) {
  cameraRig().ShakeNormal();
  RunFrames(3);
  engine::Time::SetTimeScale(0.0f);
  const float duration = shake().shakeDuration;
  const float amount = shake().shakeAmount;
  const auto position = eye().localPosition;
  const float angle = eye().localRotationZ;
  // 20 frames are more than twice the whole shake, so a clock that ignored the time scale would
  // have ended it.
  RunFrames(20);
  EXPECT_FLOAT_EQ(shake().shakeDuration, duration);
  EXPECT_FLOAT_EQ(shake().shakeAmount, amount);
  EXPECT_EQ(eye().localPosition, position);
  EXPECT_FLOAT_EQ(eye().localRotationZ, angle);
  engine::Time::SetTimeScale(1.0f);
  RunFrames(1);
  EXPECT_LT(shake().shakeDuration, duration);
  RunFrames(10);
  EXPECT_TRUE(AtRest());
}

}  // namespace
}  // namespace fighter
